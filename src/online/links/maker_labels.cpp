/*
 * Builds the version label and the rows of legal links, and connects their buttons to the
 * functions that open the pages. In each component Build creates the widgets and binds them to the
 * Ref members, and Start then uses those members, so Build has to come first.
 */
#include "online/links/maker_labels.h"

#include "engine/platform/application.h"
#include "online/links/quorvex_static_utils.h"
#include "online/server/server_api_config.h"
#include "widgets/kit.h"

namespace redoubt {

View CopyrightText::Build() {
    return Row(Gap::Medium, Value({}, TextStyle::Note).Wrapped(false).BIND(txtVersion),
               Value({}, TextStyle::Note).Wrapped(false).BIND(txtEnvironment));
}

void CopyrightText::Start() {
    txtVersion->SetText("v" + Application::Version());
    txtEnvironment->SetText(ServerAPIConfig::instance().isDev ? "this is DEV build\nfor testing only" : "LIVE");
}

View PolicyEULA::Build() {
    return Stack(Row(Gap::Medium, SmallButton(Tone::slate, "uitext_link_privacy_policy").BIND(btnPolicy),
                     SmallButton(Tone::slate, "uitext_link_terms_of_use").BIND(btnTermOfUse))
                     .BIND(objMain));
}

void PolicyEULA::Start() {
    Subscribe(btnPolicy->onClick, QuorvexStaticUtils::OpenPrivacyPolicyIOS);
    Subscribe(btnTermOfUse->onClick, QuorvexStaticUtils::OpenTermOfUseEULA);
    // Hiding comes after the buttons are connected, so making the node active again is all it
    // takes to have working links.
    SetActive(false);
}

View IAPRefundDesc::Build() {
    return Stack(SmallButton(Tone::slate, "uitext_link_refund_policy").BIND(btnGo));
}

void IAPRefundDesc::Start() {
    Subscribe(btnGo->onClick, QuorvexStaticUtils::OpenRefundPolicy);
    // Hidden with its button already connected, as in PolicyEULA.
    SetActive(false);
}

}  // namespace redoubt
