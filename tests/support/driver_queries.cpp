/*
 * Answers a test's questions about what the user interface shows, and writes pictures of the
 * screen. The lookups rest on Sight(). FindAll and Find report a missing name with an empty list
 * or null, while the queries that need a node go through Get, which fails instead.
 */
#include <fstream>

#include "engine/core/bytes.h"
#include "engine/core/log.h"
#include "engine/render/screenshot.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/text.h"
#include "support/driver.h"
#include "support/sight.h"
#include "support/text_fit.h"

namespace redoubt {

std::vector<Node*> Driver::FindAll(std::string_view name) const {
    return Sight().Named(name);
}

Node* Driver::Find(std::string_view name) const {
    const std::vector<Node*> nodes = FindAll(name);
    return nodes.empty() ? nullptr : nodes.front();
}

Node& Driver::Get(std::string_view name) const {
    Node* node = Find(name);
    // The node is used unchecked after this, so Fail must not return.
    if (!node) Fail("{} is not shown", name);
    return *node;
}

Vec2 Driver::CenterOf(std::string_view name) const {
    return Get(name).Require<RectTransform>().ScreenRect().Center();
}

std::string Driver::TextOf(std::string_view name) const {
    const std::vector<Text*> labels = Sight().Labels(&Get(name));
    if (labels.empty()) Fail("{} shows no text", name);
    return labels.front()->Shaped().PlainText();
}

bool Driver::ShowsText(std::string_view text) const {
    return !Sight().Showing(text).empty();
}

std::vector<std::string> Driver::OverflowingTexts() const {
    std::vector<std::string> lines;
    for (const Text* label : Sight().Labels()) {
        // An empty reason means that the label fits, so only cut labels get a line.
        const std::string why = WhyCut(*label);
        if (!why.empty()) lines.push_back(fmt::format("{}: \"{}\" {}", label->GetNode().Path(), label->GetText(), why));
    }
    return lines;
}

std::string Driver::Tree(std::string_view name) const {
    return Sight().Describe(name.empty() ? nullptr : &Get(name));
}

void Driver::Shot(const std::filesystem::path& file) const {
    Canvas::LayOutAll();
    const Bytes png = EncodePng(TakeScreenshot());
    // A bare file name such as "a.png" has no parent path, and then there is no folder to make.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    // Flushing before the check brings out write errors that would otherwise stay in the buffer
    // until the destructor, which reports nothing.
    if (!(out << AsText(png)).flush()) Fail("cannot write {}", file.string());
}

}  // namespace redoubt
