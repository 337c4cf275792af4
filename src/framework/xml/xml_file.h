#pragma once

#include <functional>
#include <map>
#include <pugixml.hpp>
#include <string>
#include <vector>

namespace redoubt {

/// An XML document that is read from a file, edited and written back. Elements are handles into it.
class XmlFile {
public:
    using Element = pugi::xml_node;

    struct Attribute {
        /// With its prefix, if it has one.
        std::string name;
        std::string value;
        std::string namespaceUri;
    };

    /// Throws when the file cannot be read or is not XML.
    explicit XmlFile(std::string path);

    Element Root() const { return doc.document_element(); }
    void Save() const;

    /// A prefix must have been declared on the root; `std::out_of_range` otherwise.
    Attribute CreateAttribute(const std::string& name, const std::string& value, const std::string& prefix = {}) const;
    void SetAttribute(Element element, const std::string& attributeName, const std::string& attributeValue,
                      const std::string& attributePrefix = {}) const;
    /// Declares a prefix on the root, unless it is declared already.
    void AddNamespace(const std::string& name, const std::string& url);

    /// `callback` fills the new element; if it throws, nothing is added.
    static void AddElement(Element parent, const std::string& name, const std::function<void(Element)>& callback = {});
    static std::vector<Element> GetListChildrenElement(Element parent, const std::string& name);
    /// Throws unless there is exactly one.
    static Element GetChildElement(Element parent, const std::string& name);
    /// The first one, or a null element.
    static Element GetChildElementWithAttribute(Element parent, const std::string& tagName,
                                                const std::string& attributeName, const std::string& attributeVal);

private:
    std::string path;
    pugi::xml_document doc;
    std::map<std::string, std::string> dicNamespace;
};

}  // namespace redoubt
