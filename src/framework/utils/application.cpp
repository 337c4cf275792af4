#include "framework/utils/application.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/assets/bitmap.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/text_tools.h"
#include "engine/core/time.h"
#include "engine/platform/application.h"
#include "engine/platform/clipboard.h"

namespace redoubt::StaticUtils {
namespace {

void DescribeEach(const AggregateException& aggregate, std::vector<std::string>& entries) {
    for (const std::exception_ptr& error : aggregate.innerErrors) {
        try {
            std::rethrow_exception(error);
        } catch (const AggregateException& nested) {
            DescribeEach(nested, entries);
        } catch (...) {
            entries.push_back(fmt::format("exception {}={}", entries.size() + 1, MessageOf(error)));
        }
    }
}

}  // namespace

void CopyToClipboard(const std::string& txt) {
    Clipboard::SetText(txt);
}

void ExitGame() {
    Application::Quit();
}

PlatformType GetCurrentPlatform() {
#ifdef __ANDROID__
    return PlatformType::Android;
#else
    return PlatformType::Standalone;
#endif
}

bool IsAppRunning(const std::string& appName) {
    // The kernel keeps only the start of a process's name.
    constexpr std::size_t keptLength = 15;
    return std::ranges::any_of(std::filesystem::directory_iterator("/proc"), [&](const auto& process) {
        std::string name;
        return std::getline(std::ifstream(process.path() / "comm"), name) && name == appName.substr(0, keptLength);
    });
}

Sprite CreateColorTexture(Color color) {
    const auto byte = [](float channel) { return TruncateTo<std::uint8_t>(channel * 255 + 0.5); };
    return Sprite::FromBitmap(Bitmap({1, 1}, {byte(color.r), byte(color.g), byte(color.b), byte(color.a)}));
}

Task<> DelayNonBreak(float secondsDelay, CancellationToken cancellationToken) {
    for (float elapsed = 0; elapsed < secondsDelay && !cancellationToken.IsCancelled(); elapsed += Time::DeltaTime()) {
        co_await NextFrame();
    }
}

std::string AggregateExceptionToString(const AggregateException& aggE) {
    std::vector<std::string> entries;
    DescribeEach(aggE, entries);
    return JoinText(entries, " ");
}

void RethrowException(std::exception_ptr e) {
    std::rethrow_exception(e);
}

}  // namespace redoubt::StaticUtils
