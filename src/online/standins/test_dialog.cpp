/*
 * Shows a question over the game and holds the caller until it is answered. The buttons and the
 * back key only set the answer. Ask waits for it, takes the layer down and passes the answer on.
 */
#include "online/standins/test_dialog.h"

#include "engine/scene/scenes.h"
#include "framework/utils/input.h"
#include "online/modal_window.h"

namespace redoubt {

Task<bool> TestDialog::Ask(Question question) {
    Node& node = AddLayer(Scenes::Root(), UiLayer::Cover + 1, Make<TestDialog>(question));
    const Ref dialog(node.Require<TestDialog>());
    // Tests that there is an answer, not what it is, since a refusal (false) must end the wait
    // too.
    co_await WaitUntil([dialog] { return dialog->answer.has_value(); });
    node.Parent()->Destroy();
    co_return *dialog->answer;
}

View TestDialog::Build() {
    const View heading = Row(Gap::Medium, Glyph(question.glyph, 64), Label(question.title, TextStyle::Title), Spacer(),
                             Tag("uitext_standin_tag", Tone::violet));
    return ModalWindow(
        1100,
        Column(Gap::Large, heading,
               Well(Label(question.message, TextStyle::Body, question.parameters)).Padding(Gap::Large).MinSize(0, 200),
               ButtonRow(NeutralButton(question.decline).BIND(btnDecline),
                         PrimaryButton(question.accept).BIND(btnAccept))));
}

void TestDialog::Start() {
    Subscribe(btnAccept->onClick, [this] { answer = true; });
    Subscribe(btnDecline->onClick, [this] { answer = false; });
}

void TestDialog::Update() {
    // The back key counts as a refusal, just as the decline button does.
    if (StaticUtils::IsPressBackKey()) answer = false;
}

}  // namespace redoubt
