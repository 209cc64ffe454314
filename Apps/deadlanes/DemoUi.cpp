/*
 * Builds the demo's overlay under one canvas laid out for 1920 x 1080: a title, and a button whose
 * listener counts clicks. The objects belong to the world; only the listener carries state on
 * after the build, as its click count and its references to the caption and the sound.
 */
#include "DemoUi.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/World.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/SpriteLibrary.h"
#include "Engine/UI/Text.h"
#include "GameAssets/Prefabs/Audio/GameSounds.h"

#include <string>

namespace {

// The label fills its parent, so the parent must have its own size and place; the text is centred
// within it.
engine::Text& AddLabel(engine::World& world, engine::GameObject& parent, const std::string& text,
                       float size) {
    engine::GameObject& object = world.CreateObject("label", &parent);
    object.AddComponent<engine::RectTransform>().StretchToParent();
    auto& label = object.AddComponent<engine::Text>();
    label.SetText(text);
    label.FontSize = size;
    label.Bold = true;
    label.Alignment = engine::TextAnchor::MiddleCenter;
    // The caption covers the whole button, so as a raycast target it could take the clicks meant
    // for the button.
    label.RaycastTarget = false;
    return label;
}

}  // namespace

void BuildDemoUi(engine::World& world) {
    engine::GameObject& canvasObject = world.CreateObject("demo_ui");
    canvasObject.AddComponent<engine::Canvas>().ReferenceResolution = {1920.f, 1080.f};

    engine::GameObject& title = world.CreateObject("title", &canvasObject);
    title.AddComponent<engine::RectTransform>().PlaceAt({0.5f, 1.f}, {0.f, -70.f}, {900.f, 90.f});
    AddLabel(world, title, "Engine demonstration", 56.f).Color = {1.f, 0.95f, 0.8f, 1.f};

    engine::GameObject& buttonObject = world.CreateObject("button", &canvasObject);
    buttonObject.AddComponent<engine::RectTransform>().PlaceAt({0.f, 0.f}, {220.f, 90.f}, {360.f, 110.f});
    auto& background = buttonObject.AddComponent<engine::Image>();
    background.Sprite = engine::SpriteLibrary::RoundedRect(64, 64, 18.f);
    background.Type = engine::ImageType::Sliced;
    background.Color = {0.45f, 0.75f, 0.2f, 0.92f};
    auto& button = buttonObject.AddComponent<engine::Button>();
    engine::Text& caption = AddLabel(world, buttonObject, "Click me", 40.f);
    auto& click = buttonObject.AddComponent<engine::AudioSource>();
    click.Clip = GameSounds::ButtonClick();

    engine::Ref<engine::Text> captionRef = &caption;
    engine::Ref<engine::AudioSource> clickRef = &click;
    // The count lives in the lambda's own copy, hence mutable. Both references are tested on each
    // click, so a part that is gone is skipped.
    button.OnClick.AddListener([captionRef, clickRef, clicks = 0]() mutable {
        ++clicks;
        if (captionRef) captionRef->SetText("Clicked " + std::to_string(clicks) + "x");
        if (clickRef) clickRef->Play();
    });
}
