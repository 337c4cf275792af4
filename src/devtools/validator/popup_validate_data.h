#pragma once

#include <string>
#include <vector>

#include "devtools/validator/validation_report.h"
#include "framework/popup/base_popup.h"

namespace redoubt {

/// Lists the stages with findings. A tap on one opens a second such dialog with that stage's lines.
class PopupValidateData : public BasePopup {
public:
    void SetData(const std::vector<LogValidateObj>& errors, const std::vector<LogValidateObj>& changeDatas);
    void SetData(const std::vector<std::string>& logs, bool isError);
    View Build() override;

private:
    void AddGroup(const LogValidateObj& group, bool isError);

    Ref<Node> layoutAll, parentError, parentChangeData;
    Ref<Node> layoutDetail, parentDetailLog;
};

}  // namespace redoubt
