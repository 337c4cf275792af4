#include "framework/xml/xml_file.h"

#include <ostream>

#include "engine/core/log.h"
#include "framework/utils/files.h"

namespace redoubt {
namespace {

const std::string declarationPrefix = "xmlns:";

}  // namespace

XmlFile::XmlFile(std::string filePath) : path(std::move(filePath)) {
    const pugi::xml_parse_result result = doc.load_file(path.c_str(), pugi::parse_full);
    if (!result) Fail("cannot read {}: {}", path, result.description());
    for (const pugi::xml_attribute attribute : Root().attributes()) {
        const std::string name = attribute.name();
        if (name.starts_with(declarationPrefix))
            dicNamespace[name.substr(declarationPrefix.size())] = attribute.value();
    }
}

void XmlFile::Save() const {
    StaticUtils::WriteTextFile(path, [this](std::ostream& file) { doc.save(file, "  "); }, true);
}

XmlFile::Attribute XmlFile::CreateAttribute(const std::string& name, const std::string& value,
                                            const std::string& prefix) const {
    if (prefix.empty()) return {name, value};
    return {prefix + ":" + name, value, dicNamespace.at(prefix)};
}

void XmlFile::SetAttribute(Element element, const std::string& attributeName, const std::string& attributeValue,
                           const std::string& attributePrefix) const {
    const Attribute wanted = CreateAttribute(attributeName, attributeValue, attributePrefix);
    pugi::xml_attribute attribute = element.attribute(wanted.name.c_str());
    if (!attribute) attribute = element.append_attribute(wanted.name.c_str());
    attribute.set_value(wanted.value.c_str());
}

void XmlFile::AddNamespace(const std::string& name, const std::string& url) {
    if (dicNamespace.emplace(name, url).second) SetAttribute(Root(), declarationPrefix + name, url);
}

void XmlFile::AddElement(Element parent, const std::string& name, const std::function<void(Element)>& callback) {
    pugi::xml_document detached;
    const Element element = detached.append_child(name.c_str());
    if (callback) callback(element);
    parent.append_copy(element);
}

std::vector<XmlFile::Element> XmlFile::GetListChildrenElement(Element parent, const std::string& name) {
    const auto children = parent.children(name.c_str());
    return {children.begin(), children.end()};
}

XmlFile::Element XmlFile::GetChildElement(Element parent, const std::string& name) {
    const std::vector<Element> children = GetListChildrenElement(parent, name);
    if (children.size() != 1) Fail("there're {} child element {} of element {}", children.size(), name, parent.name());
    return children.front();
}

XmlFile::Element XmlFile::GetChildElementWithAttribute(Element parent, const std::string& tagName,
                                                       const std::string& attributeName,
                                                       const std::string& attributeVal) {
    return parent.find_child_by_attribute(tagName.c_str(), attributeName.c_str(), attributeVal.c_str());
}

}  // namespace redoubt
