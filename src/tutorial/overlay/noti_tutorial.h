#pragma once

#include "widgets/kit.h"

namespace redoubt {

/// A one-line notice that shows a literal text, markup and all, until it is hidden.
class NotiTutorial : public Component {
public:
    View Build() { return Pill(Value({}, TextStyle::Body).BIND(txtNoti)).Untouchable().Hidden(); }

    void SetData(std::string text) {
        SetActive(true);
        txtNoti->SetText(std::move(text));
    }
    void DisableText() { SetActive(false); }

private:
    Ref<Text> txtNoti;
};

}  // namespace redoubt
