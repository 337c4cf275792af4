/*
 * Builds the page of other games and fills it from files that `MoreManager` has already cached.
 * `Build` lays out empty pictures and binds them to members, and `OnEnable` then asks for a random
 * set of games and loads each file into its picture. Buttons share one component whose type
 * decides what a tap does, and leaving the page goes through `MoreManager::Close`.
 */
#include "online/promotion/ui_moregames.h"

#include "engine/assets/bitmap.h"
#include "engine/core/port.h"
#include "engine/core/whole_file.h"
#include "engine/platform/application.h"
#include "framework/utils/input.h"
#include "online/links/native_platform.h"
#include "online/links/quorvex_static_utils.h"
#include "online/promotion/more_manager.h"
#include "online/vendors/device_services.h"
#include "widgets/kit.h"

namespace redoubt {
namespace {

using ButtonType = MoreButton::MOREBUTTON_TYPE;

constexpr float installedAlpha = 0.2941f;
constexpr float tileSize = 264;

View PictureButton(ButtonType type, float width, float height) {
    return Pressable(Picture().Size(width, height)).With<MoreButton>(type);
}

// The device's own viewer comes first, and the address is opened as a plain URL when it cannot
// show the page.
void OpenDeveloperPage() {
    const std::string page = QuorvexConfig::instance().storeDeveloperPage;
    DeviceBridge& device = Port<DeviceBridge>::Get();
    device.CanView(page) ? device.View(page) : Application::OpenUrl(page);
}

}  // namespace

void BuildMoreScene(Node& scene) {
    AddLayer(scene, UiLayer::Popups, Make<UIMoregames>());
}

View MoreButton::Build() {
    const View pictures = View().Add(Picture().BIND(imgShadow), Picture().Fill(Insets::All(Gap::Medium)).BIND(imgIcon),
                                     Picture().BIND(imgGotIt));
    return Pressable(pictures.Size(tileSize));
}

// Both the tiles and the plain picture buttons get their click handling here, so each needs a
// `Button` on its node.
void MoreButton::Start() {
    Subscribe(GetNode().Require<Button>().onClick, [this] { OnClick(); });
}

void MoreButton::OnClick() const {
    // The close and start pictures share the type START, so both leave the page. What passes these
    // two lines is a game's tile: its listener hears of the tap before the store page opens.
    if (type == ButtonType::START) return MoreManager::Instance().Close();
    if (type == ButtonType::MORE) return OpenDeveloperPage();
    if (const auto& onClick = *MoreManager::mOnClick) onClick(packageInfo);
    NativePlatform::OpenStorePageOf(packageInfo);
}

View UIMoregames::Build() {
    // Twelve tiles make two rows of six in landscape and four rows of three in portrait.
    const int columns = MoreManager::GetScreenType() == QUOR_SCREEN_TYPE::_row ? 6 : 3;
    const Views tiles =
        Repeat(MoreManager::iconsOnPage, [this](int) { return Make<MoreButton>(ButtonType::GAME).BIND(moreBtns); });
    // The last column has no gap after it, so one gap is taken off: six tiles are 6 * 264 plus
    // five gaps wide.
    const View page =
        Column(Gap::Huge, Grid(columns, Gap::Medium, tiles).Width(columns * (tileSize + Gap::Medium) - Gap::Medium),
               ButtonRow(PictureButton(ButtonType::MORE, 420, 120).BIND(imgMore),
                         PictureButton(ButtonType::START, 420, 120).BIND(imgStart)))
            .Centered()
            .Padding({0, 170, 0, 0})
            .Add(PictureButton(ButtonType::START, 104, 104)
                     .Pin(Anchor::TopRight, {-Gap::Large, -Gap::Large})
                     .BIND(imgClose));
    return View().Add(View().With<Image>(Sprite(), ImageMode::Crop).BIND(imgBg), WithinSafeArea(page));
}

void UIMoregames::OnEnable() {
    std::array<MoreManager::IconInfo, MoreManager::iconsOnPage> icons;
    MoreManager::MoreEtcImgInfo files;
    // Before the content is ready both stay as they are, with empty paths, and the loads below
    // then change no picture.
    MoreManager::Instance().GetIconlist(icons, files);

    for (std::size_t place = 0; place < icons.size(); ++place) {
        const MoreManager::IconInfo& icon = icons[place];
        // `OnEnable` relies on `Build` having bound one button for each of the twelve places.
        MoreButton& button = *moreBtns[place];
        button.packageInfo = icon.strPackage;
        loadTextureFromFile(*button.imgShadow, files.strBtnbackfile);
        loadTextureFromFile(*button.imgIcon, icon.strImgfile);
        button.imgIcon->color.a = icon.isInstalled ? installedAlpha : 1;
        // The badge's file is read only for an installed game. The badge stays hidden when that
        // file does not decode, as a part of the page may be an empty file.
        button.imgGotIt->SetActive(icon.isInstalled && loadTextureFromFile(*button.imgGotIt, files.strGotitfile));
    }
    loadTextureFromFile(*imgBg, files.strBackgroundfile);
    loadTextureFromFile(*imgClose, files.strXbtnfile);
    loadTextureFromFile(*imgMore, files.strMorebtnfile);
    loadTextureFromFile(*imgStart, files.strStartbtnfile);
}

void UIMoregames::Update() {
    if (StaticUtils::IsPressBackKey()) MoreManager::Instance().Close();
}

// On failure the image keeps the sprite it had. An empty path is no regular file, so it ends here
// too.
bool UIMoregames::loadTextureFromFile(Image& image, const std::filesystem::path& file) {
    std::optional<Bitmap> bitmap = is_regular_file(file) ? DecodeImage(ReadWholeFile(file)) : std::nullopt;
    if (bitmap) image.SetSprite(Sprite::FromBitmap(std::move(*bitmap)));
    return bitmap.has_value();
}

}  // namespace redoubt
