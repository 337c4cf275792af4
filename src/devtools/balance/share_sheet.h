#pragma once

#include <string>

namespace redoubt {

struct SharedFile {
    std::string path;
    std::string text;
    std::string mimeType;
    std::string chooserTitle;
};

/// A phone's way to hand a file to another application.
class ShareSheet {
public:
    virtual ~ShareSheet() = default;
    virtual void Share(const SharedFile& file) = 0;
};

/// A desktop has none, so this says where the file is.
class ShareSheetStandIn final : public ShareSheet {
public:
    void Share(const SharedFile& file) override;
};

}  // namespace redoubt
