#pragma once

#include <optional>
#include <string>

#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "framework/localization/text_params.h"

namespace redoubt {

class Button;
class View;

/// What a stand-in shows in the place of a vendor's own screen, plainly marked as a test. Like such a screen it lies
/// over the whole game and outlives scenes, so it is always answered.
class TestDialog : public Component {
public:
    /// All are text keys, but for the parameters of the message.
    struct Question {
        std::string glyph;
        std::string title;
        std::string message;
        TextParams parameters{};
        std::string accept;
        std::string decline = "uitext_common_cancel";
    };

    /// Yields whether the player accepted.
    static Task<bool> Ask(Question question);

    explicit TestDialog(Question question) : question(std::move(question)) {}
    View Build();

private:
    void Start() override;
    void Update() override;

    Question question;
    Ref<Button> btnAccept, btnDecline;
    std::optional<bool> answer;
};

}  // namespace redoubt
