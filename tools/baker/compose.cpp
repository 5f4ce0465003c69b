/*
 * Composing turns one SVG file into a tree that needs no other file. For each file, names are
 * filled first, then definitions are borrowed from the `_defs.svg` files of the folders above, and
 * then each include is composed in the same way, one level deeper, and embedded. The order
 * matters: a filled name may form a reference, and a borrowed definition may hold an include.
 * Nearly all steps pass through RewriteTexts, which treats attributes and texts alike.
 */
#include "baker/compose.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <set>
#include <vector>

namespace baker {
namespace {

// The outermost file has depth 0, so twelve levels of includes pass and the thirteenth throws.
// This is what ends a circle of includes.
constexpr int kMaxIncludeDepth = 12;
constexpr std::string_view kNameLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-";

// Calls `visit` for the node and everything below it.
void Walk(pugi::xml_node node, const std::function<void(pugi::xml_node)>& visit) {
  visit(node);
  for (pugi::xml_node child : node.children()) Walk(child, visit);
}

// Puts every attribute and text at and below `root` through `rewrite`, which is told the attribute's name.
void RewriteTexts(pugi::xml_node root, const std::function<void(std::string_view, std::string&)>& rewrite) {
  // Generic because nodes and attributes are distinct types with the same three methods. An
  // element has a name but no value, so its text is empty.
  const auto apply = [&](auto holder) {
    std::string text = holder.value();
    rewrite(holder.name(), text);
    if (text != holder.value()) holder.set_value(text.c_str());
  };
  Walk(root, [&](pugi::xml_node node) {
    apply(node);
    for (pugi::xml_attribute attribute : node.attributes()) apply(attribute);
  });
}

// Only a brace pair around one or more name letters counts, so style rules such as {fill:red} stay
// as they are. With rank = 7, "card-{rank}" has `open` 5 and `close` 10; six characters are
// replaced, giving "card-7".
void FillNames(pugi::xml_node root, const Values& values, const fs::path& file) {
  RewriteTexts(root, [&](std::string_view, std::string& text) {
    for (auto open = text.find('{'); open != text.npos; open = text.find('{', open)) {
      const auto close = text.find_first_not_of(kNameLetters, open + 1);
      if (close == text.npos || close == open + 1 || text[close] != '}') {
        ++open;
        continue;
      }
      const std::string name = text.substr(open + 1, close - open - 1);
      const auto value = values.find(name);
      if (value == values.end()) throw FileError(file, "nothing fills {" + name + "}");
      text.replace(open, name.size() + 2, value->second);
      // The search goes on behind the inserted value, so braces within a value are not filled in
      // turn.
      open += value->second.size();
    }
  });
}

// Where each id that the text refers to begins, the last first.
std::vector<std::size_t> FindReferences(std::string_view attribute, std::string_view text) {
  // This also takes xlink:href. A link that does not begin with # points outside the file and is
  // no reference.
  if (attribute.ends_with("href") && text.starts_with('#')) return {1};
  std::vector<std::size_t> starts;
  for (auto at = text.find("url("); at != text.npos; at = text.find("url(", at + 1)) {
    const auto hash = text.find_first_not_of("'\" ", at + 4);
    if (hash != text.npos && text[hash] == '#') starts.insert(starts.begin(), hash + 1);
  }
  return starts;
}

// Gives every id a prefix, so that the drawing can lie in another without a clash.
void PrefixIds(pugi::xml_node root, const std::string& prefix) {
  RewriteTexts(root, [&](std::string_view attribute, std::string& text) {
    if (attribute == "id") text.insert(0, prefix);
    for (const std::size_t start : FindReferences(attribute, text)) text.insert(start, prefix);
  });
}

// The definitions that the folders above a file lend to it.
class Lender {
 public:
  // Goes from the file's own folder up to the root. The nearest folder is read first, and emplace
  // keeps the first entry for an id, so nearer definitions win.
  explicit Lender(const fs::path& file) {
    fs::path folder = fs::weakly_canonical(fs::absolute(file));
    while (folder.has_relative_path()) {
      folder = folder.parent_path();
      if (fs::exists(folder / "_defs.svg")) Read(folder / "_defs.svg");
    }
  }

  // The nearest definition of the id, or an empty node.
  pugi::xml_node Find(const std::string& id) const {
    const auto found = definitions_.find(id);
    return found == definitions_.end() ? pugi::xml_node() : found->second;
  }

 private:
  void Read(const fs::path& file) {
    const pugi::xml_node root = documents_.emplace(file, LoadSvg(file)).first->second.document_element();
    Walk(root, [&](pugi::xml_node node) {
      if (node.attribute("id")) definitions_.emplace(node.attribute("id").value(), node);
      if (node.name() == std::string_view("include")) {
        // The definition will be copied into a file in another folder, so the path is made
        // absolute here; joining it to that folder later leaves it unchanged.
        node.attribute("file").set_value((file.parent_path() / node.attribute("file").value()).c_str());
      }
    });
  }

  // Owns the trees that the nodes in `definitions_` point into, so both must live equally long.
  std::map<fs::path, pugi::xml_document> documents_;
  std::map<std::string, pugi::xml_node> definitions_;
};

// Copies in only what the picture uses, so that a change to another definition leaves it as it was.
void BorrowDefinitions(pugi::xml_node root, const Values& values, const fs::path& file) {
  std::set<std::string> defined;
  std::vector<std::string> wanted;
  // Only reads, although it goes through RewriteTexts: the text is left unchanged, so nothing is
  // written back.
  const auto scan = [&](pugi::xml_node node) {
    RewriteTexts(node, [&](std::string_view attribute, std::string& text) {
      if (attribute == "id") defined.insert(text);
      for (const std::size_t start : FindReferences(attribute, text)) {
        wanted.push_back(text.substr(start, text.find_first_of(")'\" ", start) - start));
      }
    });
  };
  scan(root);

  const Lender lender(file);
  pugi::xml_node borrowed = root.append_child("defs");
  while (!wanted.empty()) {
    const std::string id = std::move(wanted.back());
    wanted.pop_back();
    // A copy's ids are in `defined` once it is scanned, so definitions that refer to each other
    // end the loop, and one wanted twice is copied once.
    if (defined.contains(id)) continue;
    const pugi::xml_node definition = lender.Find(id);
    if (!definition) throw FileError(file, "nothing defines #" + id);
    const pugi::xml_node copy = borrowed.append_copy(definition);
    // Names must be filled before the scan, since they may be part of an id or a reference.
    FillNames(copy, values, file);
    scan(copy);
  }
}

// An include's own attributes, then those of the family member that it names, or else of the first.
Values ValuesFor(pugi::xml_node include, const fs::path& included) {
  const pugi::xml_document source = LoadSvg(included);
  const pugi::xml_node family = source.document_element().child("metadata");
  const pugi::xml_node named =
      family.find_child_by_attribute("sprite", "name", include.attribute("name").value());
  Values values = AttributesOf(include);
  // merge keeps the keys that are already there, so an attribute of the include overrides the same
  // one of the family member.
  values.merge(AttributesOf(named ? named : family.child("sprite")));
  return values;
}

// Turns the <include> into a group that holds the drawing.
void Embed(pugi::xml_node include, pugi::xml_node drawing) {
  static const std::set<std::string> kKept = {"id", "transform", "opacity", "clip-path", "mask", "filter"};
  for (const auto& [name, value] : AttributesOf(include)) {
    if (!kKept.contains(name)) include.remove_attribute(name.c_str());
  }
  include.set_name("g");
  include.append_copy(drawing).set_name("g");
}

pugi::xml_document ComposeAtDepth(const fs::path& file, const Values& values, int depth) {
  if (depth > kMaxIncludeDepth) throw FileError(file, "includes itself");

  pugi::xml_document document = LoadSvg(file);
  pugi::xml_node root = document.document_element();
  // Goes first, so that braces in the family list need no value and the list does not become part
  // of the picture's text.
  root.remove_child("metadata");
  FillNames(root, values, file);
  BorrowDefinitions(root, values, file);
  if (root.select_node("//feDropShadow"))
    throw FileError(file, "feDropShadow is not drawn: use the filter sh");

  int count = 0;
  // The list is made before anything is embedded. Drawings come back with their own includes
  // already replaced, so they need no second search.
  for (const pugi::xpath_node& found : root.select_nodes("//include")) {
    const pugi::xml_node include = found.node();
    const fs::path included = (file.parent_path() / include.attribute("file").value()).lexically_normal();
    if (!fs::is_regular_file(included)) throw FileError(file, "includes the missing " + included.string());
    const pugi::xml_document drawing = ComposeAtDepth(included, ValuesFor(include, included), depth + 1);
    // The count keeps two includes of the same file apart. Nested ones add up, as in
    // include2-include1-shade.
    PrefixIds(drawing.document_element(), fmt::format("include{}-", ++count));
    Embed(include, drawing.document_element());
  }
  return document;
}

}  // namespace

pugi::xml_document LoadSvg(const fs::path& file) {
  const std::string text = ReadFile(file);
  pugi::xml_document document;
  const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
  if (!result) {
    const std::string_view before = std::string_view(text).substr(0, result.offset);
    throw FileError(file,
                    fmt::format("line {}: {}", 1 + std::ranges::count(before, '\n'), result.description()));
  }
  if (!document.child("svg")) throw FileError(file, "is not an SVG picture");
  return document;
}

// The values are copies, so they outlive the document, and Embed can remove attributes while it
// goes through them.
Values AttributesOf(pugi::xml_node node) {
  Values values;
  for (const pugi::xml_attribute attribute : node.attributes()) values[attribute.name()] = attribute.value();
  return values;
}

pugi::xml_document Compose(const fs::path& file, const Values& values) {
  return ComposeAtDepth(file, values, 0);
}

}  // namespace baker
