#pragma once

#include <string>

#include "engine/ui/graphics/text.h"
#include "framework/localization/text_params.h"

namespace redoubt {

/// Keeps the `Text` on its node showing a key's text, in the language font, whenever the chosen language changes.
/// Each setter applies at once, and throws for a missing key or unsuitable parameters. An empty key changes nothing.
class LocalizedText : public Component {
public:
    void SetKey(std::string newKey);
    void SetParameters(TextParams newParameters);
    void SetKeyAndParameters(std::string newKey, TextParams newParameters);
    const std::string& Key() const { return key; }

    /// For its colour, or to write a literal text.
    Text& label() const { return GetNode().Require<Text>(); }

    /// Setting these two only stores them.
    TextParams parameters;
    Color underlayColor = Color::Black();

protected:
    void Start() override;
    virtual void SetupLocalizedText();
    /// With each language, and once as it starts.
    virtual void FollowLanguage();

private:
    std::string key;
};

/// The same for a plain label, which shows markup as it stands. A language gives it only its text again, and
/// leaves its font and underlay as they are.
class LocalizedLegacyText : public LocalizedText {
    void Awake() override { label().EditFormat().richText = false; }
    void SetupLocalizedText() override;
    void FollowLanguage() override { SetupLocalizedText(); }
};

}  // namespace redoubt
