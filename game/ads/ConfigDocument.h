#pragma once
// Reads the configuration document's values into the reader, element by
// element in the order the reader applies them, starting each picture
// download as its element is read. A missing element or attribute, or a
// value that does not convert (ConfigNumbers.h), leaves that field as it
// was; a negative delay counts as 0.
#include <string>
#include <vector>

#include "platform/services/XmlDocument.h"

class ZorvaneXMLReader;

class ConfigDocument {
 public:
  static inline const char* const kRoot = "ZorvaneGames";

  explicit ConfigDocument(const tr::XmlDocument& document) : document_(document) {}
  // False, with nothing applied, when the root element is not the document's.
  bool ApplyTo(ZorvaneXMLReader& reader) const;

 private:
  void Text(const char* element, const char* attribute, std::string& field) const;
  void Int(const char* element, const char* attribute, int& field) const;
  void Delay(const char* element, const char* attribute, float& field) const;
  // A list as text and numbers together; a list that does not convert leaves both.
  template <class T>
  void List(const char* element, const char* attribute, std::string& text, std::vector<T>& list) const;
  void Details(ZorvaneXMLReader& reader) const;
  void Lists(ZorvaneXMLReader& reader) const;
  void MoreGames(ZorvaneXMLReader& reader) const;

  const tr::XmlDocument& document_;
};
