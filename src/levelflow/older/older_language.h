#pragma once

// How the older panels write a text of their twelve-language tables on a label.

#include <string>

#include "core/localization/language_order.h"
#include "engine/ui/text.h"

namespace tavik {

/// Writes the stored language's text, with "{0}" replaced by `value`, in a font that draws its script.
void ShowOlderText(Text& label, const LanguageTexts& texts, const std::string& value = {});

}  // namespace tavik
