/*
 * Builds the terms screen and the small notice that acknowledges a change of consent. On the terms
 * screen FollowToggles derives the rest from the toggles: the stored notice settings, and which
 * controls can be used. It runs once at the start and again after a toggle changes. Closing the
 * screen tells the manager through closeEvent, while a notice simply destroys its node, which the
 * manager notices by itself.
 */
#include "online/terms/term_and_condition_view.h"

#include "framework/utils/application.h"
#include "framework/utils/input.h"
#include "online/links/quorvex_static_utils.h"
#include "online/modal_window.h"
#include "online/terms/term_and_condition_manager.h"

namespace redoubt {
namespace {

View Consent(const char* key) {
    return Checkbox(Label(key).AlignText(Align::Start).Grow()).Grow();
}

View LearnMore() {
    return SmallButton(Tone::slate, "uitext_terms_learn_more");
}

// Nothing waits for the task: with false for inGame it adds its notice and ends at once.
void Acknowledge(const char* key) {
    TermAndConditionManager::ShowConfirmPushNotification(key, false).Forget();
}

}  // namespace

View TermAndConditionView::Build() {
    return ModalWindow(
        1440, Column(Gap::Medium, Label("uitext_terms_title", TextStyle::Title), SectionTitle("uitext_terms_required"),
                     Card(Row(Gap::Medium, Consent("uitext_terms_service").BIND(toggleTerm),
                              LearnMore().BIND(btnLearnMoreTerm))),
                     Card(Row(Gap::Medium, Consent("uitext_terms_personal_info").BIND(togglePersonalInfo),
                              LearnMore().BIND(btnLearnMorePersonalInfo))),
                     SectionTitle("uitext_terms_optional"),
                     Card(Row(Gap::Large, Consent("uitext_terms_notice").BIND(toggleNotice),
                              Consent("uitext_terms_night_notice").BIND(toggleNightNotice))),
                     ButtonRow(NeutralButton("uitext_common_confirm").BIND(btnConfirm),
                               PrimaryButton("uitext_terms_agree_all").BIND(btnAgreeAllAndStart))));
}

void TermAndConditionView::SetActiveAllTermAndCondition(bool val) {
    for (const auto& toggle : {toggleTerm, togglePersonalInfo, toggleNotice, toggleNightNotice}) toggle->SetIsOn(val);
}

void TermAndConditionView::Start() {
    // Cleared before anything is subscribed, so this reset brings up no acknowledgements.
    SetActiveAllTermAndCondition(false);
    // Called by hand, as no handler is in place yet. It leaves the night toggle and the confirm
    // button disabled until their conditions are met.
    FollowToggles();
    for (const auto& toggle : {toggleTerm, togglePersonalInfo, toggleNotice, toggleNightNotice}) {
        Subscribe(toggle->onValueChanged, [this] { FollowToggles(); });
    }
    Subscribe(toggleNotice->onValueChanged,
              [](bool on) { Acknowledge(on ? "msg_notice_agree" : "msg_notice_disagree"); });
    Subscribe(toggleNightNotice->onValueChanged,
              [](bool on) { Acknowledge(on ? "msg_night_notice_agree" : "msg_night_notice_disagree"); });

    Subscribe(btnLearnMoreTerm->onClick, QuorvexStaticUtils::OpenQuorvexTermPage);
    Subscribe(btnLearnMorePersonalInfo->onClick, QuorvexStaticUtils::OpenPrivacyPolicy);
    Subscribe(btnConfirm->onClick, [this] { Close(); });
    Subscribe(btnAgreeAllAndStart->onClick, [this] {
        EnableAllTermAndCondition();
        Close();
    });
}

void TermAndConditionView::FollowToggles() {
    // Night notices depend on notices in general. With both on, turning toggleNotice off clears
    // and locks the night toggle, and both settings are then stored as off.
    toggleNightNotice->SetInteractable(toggleNotice->IsOn());
    if (!toggleNotice->IsOn()) toggleNightNotice->SetIsOn(false);
    *enableNotice = toggleNotice->IsOn();
    *enableNightNotice = toggleNightNotice->IsOn();
    // Only the two required consents count here: with both on and both optional ones off, the
    // player can go on.
    btnConfirm->SetInteractable(toggleTerm->IsOn() && togglePersonalInfo->IsOn());
}

void TermAndConditionView::Close() {
    // Called before the node goes, as the callback is held by this view.
    if (closeEvent) closeEvent();
    GetNode().Destroy();
}

void TermAndConditionView::Update() {
    // The back key leaves the game instead of closing the screen, so it is no way past the
    // required consents.
    if (StaticUtils::IsPressBackKey()) StaticUtils::ExitGame();
}

View ConfirmNoticeView::Build() {
    return ModalWindow(1000, Column(Gap::Large, Well(Label({}).BIND(txtMsg)).Padding(Gap::Large).MinSize(0, 200),
                                    ButtonRow(PrimaryButton("menu_ok_btn").BIND(btnOk))));
}

void ConfirmNoticeView::Start() {
    // The text is read once, here, so the manager has to set msgKey and msgPars before Start runs.
    // It does so right after adding the layer.
    txtMsg->SetKeyAndParameters(msgKey, msgPars);
    Subscribe(btnOk->onClick, [this] { Close(); });
}

void ConfirmNoticeView::Update() {
    if (StaticUtils::IsPressBackKey()) Close();
}

void ConfirmNoticeView::Close() {
    // The manager's reference to this node then turns false, which lets OpenTerm finish once no
    // other notice is open.
    GetNode().Destroy();
}

}  // namespace redoubt
