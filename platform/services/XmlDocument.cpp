/*
 * Loads XML with pugixml from a file or from memory and answers lookups of single attributes. Both
 * loaders pass their result through Checked, so a caller gets either a fully parsed document or
 * null with an error text.
 */
#include "platform/services/XmlDocument.h"

#include <pugixml.hpp>

namespace tr {

struct XmlDocument::Impl {
  pugi::xml_document document;
};

XmlDocument::XmlDocument(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defined here because unique_ptr can only destroy Impl where the type is complete.
XmlDocument::~XmlDocument() = default;

namespace {

std::unique_ptr<XmlDocument> Checked(const pugi::xml_parse_result& result, std::string& error,
                                     std::unique_ptr<XmlDocument> document) {
  if (!result) {
    error = std::string(result.description()) + " at offset " + std::to_string(result.offset);
    return nullptr;
  }
  return document;
}

}  // namespace

std::unique_ptr<XmlDocument> XmlDocument::LoadFile(const std::string& path, std::string& error) {
  auto impl = std::make_unique<Impl>();
  pugi::xml_parse_result result = impl->document.load_file(path.c_str());
  return Checked(result, error, std::unique_ptr<XmlDocument>(new XmlDocument(std::move(impl))));
}

std::unique_ptr<XmlDocument> XmlDocument::LoadText(std::string_view text, std::string& error) {
  auto impl = std::make_unique<Impl>();
  // pugixml parses its own copy of the buffer, so the caller's text need not outlive this call.
  pugi::xml_parse_result result = impl->document.load_buffer(text.data(), text.size());
  return Checked(result, error, std::unique_ptr<XmlDocument>(new XmlDocument(std::move(impl))));
}

std::optional<std::string> XmlDocument::Attribute(const std::string& elementPath, const std::string& attribute) const {
  // Walks the path by element names: the same selection as an XPath location
  // path, without letting a configured name become a query.
  pugi::xml_node node = impl_->document;
  std::size_t start = 0;
  while (start <= elementPath.size()) {
    std::size_t slash = elementPath.find('/', start);
    std::string name = elementPath.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    // Takes the first child of that name and never backtracks: for "a/b" with two a elements, a b
    // that exists only in the second is not found.
    node = node.child(name.c_str());
    if (!node) return std::nullopt;
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  pugi::xml_attribute found = node.attribute(attribute.c_str());
  if (!found) return std::nullopt;
  // An attribute that is present but empty gives an empty string, which differs from nullopt for a
  // missing one.
  return std::string(found.value());
}

std::string XmlDocument::RootName() const { return impl_->document.document_element().name(); }

}  // namespace tr
