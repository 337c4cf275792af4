/*
 * Stands in for a phone's share sheet by opening a dialog that shows the file's title, text and
 * path, with a button to close it.
 */
#include "devtools/balance/share_sheet.h"

#include "devtools/dev_views.h"

namespace redoubt {
namespace {

class PopupShareFile : public BasePopup {
public:
    explicit PopupShareFile(SharedFile file) : file(std::move(file)) {}

    View Build() override {
        return Dialog(DevTitle(file.chooserTitle),
                      Column(Gap::Medium, Value(file.text, TextStyle::Heading),
                             Value("This device has no share sheet. The file is here:", TextStyle::Note),
                             Well(PlayerText(file.path).Name("txtPath")),
                             ButtonRow(Closing(DevButton(Tone::green, "OK")).Name("btnOk"))),
                      {.width = 1400});
    }

private:
    // A copy of its own, since the dialog can outlive the call to Share, whose argument is only a
    // reference.
    SharedFile file;
};

}  // namespace

void ShareSheetStandIn::Share(const SharedFile& file) {
    PopupManager::OpenPopup<PopupShareFile>(file);
}

}  // namespace redoubt
