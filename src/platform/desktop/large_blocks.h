#pragma once

namespace tavik {

/// Gives each large block of memory, a picture above all, a mapping of its own, which goes back to the
/// system as soon as the block is freed. Software GL keeps every texture in the process, and the pages of
/// pictures come and go with the scenes; left to itself, the C library raises its threshold for such
/// mappings once the first large block is freed, after which pictures land in its heaps (those of the GL
/// driver's threads among them), and what they free at the top of a heap is kept there.
void KeepLargeBlocksApart();

}  // namespace tavik
