// The UI and sound of the demo: a canvas over the demo scene with a dial that
// fills round like a charge meter, an energy bar, and a button that plays a
// jingle; the menu music loops underneath.
#include <cmath>
#include <string>

#include "content/Content.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace content {

namespace {
using namespace engine;

const Color kCyan = Color::FromHex(0x35e8ff);
const Color kMagenta = Color::FromHex(0xff3fd2);
const Color kAmber = Color::FromHex(0xffb62e);
const Color kPanel = Color(0.05f, 0.04f, 0.12f, 0.75f);

// Runs the dial and the bar in real time, and the button's jingle.
class DemoUiDriver : public Behaviour {
public:
    Image* dial = nullptr;
    Text* dialLabel = nullptr;
    Image* bar = nullptr;
    AudioSource* effects = nullptr;

    void Update() override {
        // The dial charges over four seconds and starts again.
        charge_ = std::fmod(charge_ + Time::unscaledDeltaTime() / 4.0f, 1.0f);
        if (dial) dial->SetFillAmount(charge_);
        if (dialLabel) dialLabel->SetText(std::to_string(static_cast<int>(charge_ * 100.0f)) + "%");
        // The bar drains after each press, down to a reserve.
        if (bar) bar->SetFillAmount(std::max(0.2f, bar->fillAmount() - Time::unscaledDeltaTime() * 0.1f));
    }

    void PlayJingle() {
        if (bar) bar->SetFillAmount(1.0f);
        if (!effects) return;
        if (AudioClip* clip = SoundLibrary::Get("PressStartSound")) effects->PlayOneShot(clip);
        // A bumper ping at a random-ish pitch on top, as the table would make.
        if (AudioClip* ping = SoundLibrary::Get("KeySound" + std::to_string(1 + presses_++ % 4))) {
            effects->PlayOneShot(ping, 0.6f);
        }
    }

    const MethodTable* Methods() const override {
        static const MethodTable table = MethodTable::Of<DemoUiDriver>({{"PlayJingle", &DemoUiDriver::PlayJingle}});
        return &table;
    }

private:
    float charge_ = 0.0f;
    int presses_ = 0;
};

RectTransform* Element(const std::string& name, Transform* parent, Vector2 anchor, Vector2 pivot, Vector2 position,
                       Vector2 size) {
    GameObject* go = GameObject::Create(name, parent);
    RectTransform* r = RectTransform::Of(go);
    r->SetAnchors(anchor, anchor);
    r->SetPivot(pivot);
    r->SetAnchoredPosition(position);
    r->SetSizeDelta(size);
    return r;
}

// An image of a library sprite, or of flat colour for an empty name.
Image* AddImage(RectTransform* r, const std::string& sprite, const Color& color) {
    auto* image = r->gameObject()->AddComponent<Image>();
    if (!sprite.empty()) image->SetSprite(SpriteLibrary::Get(sprite));
    image->SetColor(color);
    return image;
}

Text* AddLabel(RectTransform* r, const std::string& text, int size, const Color& color) {
    auto* label = r->gameObject()->AddComponent<Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetColor(color);
    label->SetAlignment(TextAnchor::MiddleCenter);
    label->SetFontStyle(FontStyle::Bold);
    label->SetRaycastTarget(false);
    return label;
}

GameObject* BuildDemoUi() {
    GameObject* root = GameObject::Create("DemoUi");
    root->AddComponent<Canvas>();
    auto* driver = root->AddComponent<DemoUiDriver>();

    // The dial, top right: a dim ring with its charge sweeping round over it.
    RectTransform* dialBack = Element("DialBack", root->transform(), {1, 1}, {1, 1}, {-50, -330}, {240, 240});
    AddImage(dialBack, "Ring", kCyan.WithAlpha(0.2f))->SetRaycastTarget(false);
    RectTransform* dialRect = Element("Dial", dialBack->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {240, 240});
    Image* dial = AddImage(dialRect, "Ring", kCyan);
    dial->SetType(ImageType::Filled);
    dial->SetFillMethod(FillMethod::Radial360);
    dial->SetFillOrigin(static_cast<int>(Origin360::Top));
    dial->SetRaycastTarget(false);
    driver->dial = dial;
    driver->dialLabel =
        AddLabel(Element("DialLabel", dialBack->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}), "0%", 44,
                 Color::White());

    // The energy bar above the button, filled from the left.
    RectTransform* barBack = Element("EnergyBack", root->transform(), {0.5f, 0}, {0.5f, 0}, {0, 330}, {760, 56});
    AddImage(barBack, "", kPanel)->SetRaycastTarget(false);
    RectTransform* barRect = Element("Energy", barBack->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {740, 36});
    Image* bar = AddImage(barRect, "", kAmber);
    bar->SetType(ImageType::Filled);
    bar->SetFillMethod(FillMethod::Horizontal);
    bar->SetFillAmount(0.6f);
    bar->SetRaycastTarget(false);
    driver->bar = bar;

    // The button: a tinted neon box, its click bound by name.
    RectTransform* buttonRect = Element("PlayButton", root->transform(), {0.5f, 0}, {0.5f, 0}, {0, 120}, {560, 160});
    AddImage(buttonRect, "RoundedBox", kMagenta);
    auto* button = buttonRect->gameObject()->AddComponent<Button>();
    button->onClick.AddPersistentCall(driver, "PlayJingle");
    RectTransform* labelRect =
        Element("Label", buttonRect->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {540, 140});
    AddLabel(labelRect, "PLAY SOUND", 64, Color::White());

    // Sound: the menu music looping from the start, and a source for the jingles.
    GameObject* music = GameObject::Create("DemoMusic", root->transform());
    auto* musicSource = music->AddComponent<AudioSource>();
    musicSource->SetClip(SoundLibrary::Get("MenuMusic"));
    musicSource->SetLoop(true);
    musicSource->SetVolume(0.5f);
    musicSource->SetPlayOnAwake(true);
    driver->effects = GameObject::Create("DemoEffects", root->transform())->AddComponent<AudioSource>();
    return root;
}

}  // namespace

void RegisterDemoUi(engine::Registry& registry) { registry.AddTemplate("Demo/Ui", &BuildDemoUi); }

}  // namespace content
