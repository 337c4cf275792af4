#pragma once

#include <string>
#include "engine/core/task.h"
#include "framework/popup/base_popup.h"
#include "widgets/ports/dialogs_port.h"

namespace redoubt {

class LocalizedText;
class Text;

/// The account waits to be deleted. The player either cancels that, and gets the cloud copy back, or quits.
class PopupDeletedAccount : public BasePopup {
public:
    View Build() override;

    /// Set it before the first frame.
    PendingDeletion info;

private:
    void Start() override;
    /// The login after the request decides. One that fails leaves the button disabled, until the notice comes again.
    Task<> CancelDeleteAccount();

    Ref<Button> btnCancelDel, btnClose;
    Ref<LocalizedText> txtDesc;
};

/// The account is banned. Every way out of it quits.
class PopupBanUser : public BasePopup {
public:
    View Build() override;

private:
    void Start() override;

    Ref<Button> btnGoCustomerCenter, btnClose, btnCopy;
    Ref<Text> txtUid;
};

/// "UID: " and the server's id for the player.
std::string UidText();

/// A message beside a large red glyph.
View GraveNotice(const std::string& glyph, const View& message);

}  // namespace redoubt
