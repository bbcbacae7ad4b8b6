#pragma once
// A parsed XML document read by path: an element is named by its path from
// the root ("ZorvaneGames/AdId_Details"), an attribute by its name, both
// case-sensitive. The parser stays behind this interface.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace tr {

class XmlDocument {
 public:
  ~XmlDocument();
  XmlDocument(const XmlDocument&) = delete;
  XmlDocument& operator=(const XmlDocument&) = delete;

  // Null, with the reason in `error`, when the file cannot be read or is not well formed.
  static std::unique_ptr<XmlDocument> LoadFile(const std::string& path, std::string& error);
  static std::unique_ptr<XmlDocument> LoadText(std::string_view text, std::string& error);

  // The attribute of the first element at the path; empty when either is missing.
  std::optional<std::string> Attribute(const std::string& elementPath, const std::string& attribute) const;
  // The root element's name.
  std::string RootName() const;

 private:
  struct Impl;
  explicit XmlDocument(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace tr
