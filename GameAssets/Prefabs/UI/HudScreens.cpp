// The in-game screens: HUD, wave break and tutorial overlay.
#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Core/World.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/SpriteLibrary.h"
#include "Engine/UI/Text.h"
#include "GameAssets/Common/Scripts/HealthBar3D.h"
#include "GameAssets/Design/DesignData.h"
#include "GameAssets/Prefabs/SceneContent.h"
#include "GameAssets/Prefabs/UI/ScreenBuilders.h"
#include "GameAssets/Prefabs/UI/TutorialHintPoser.h"
#include "GameAssets/Prefabs/UI/UiArt.h"
#include "GameAssets/Prefabs/UI/UiPulse.h"
#include "GameAssets/Tutorial/Scripts/TutorialUI.h"
#include "GameAssets/UI/Common/Scripts/BlinkText.h"
#include "GameAssets/UI/ControlButtonUI/Scripts/ControlButtonUI.h"
#include "GameAssets/UI/ControlButtonUI/Scripts/SwipeControlUI.h"
#include "GameAssets/UI/GameFeelUI/Scripts/GrenadeHint.h"
#include "GameAssets/UI/PrepareForWaveUI/Scripts/PrepareForWaveUI.h"
#include "GameAssets/Weapons/Common/Scripts/GrenadeController.h"

#include <algorithm>

using engine::GameObject;
using engine::IconKind;
using engine::TextAnchor;
using engine::Vec2;
using engine::Vec4;

namespace ui_screens {
namespace {

// The rage meter: a track, a fill cut by the meter's fraction and a skull badge. The bar component reports
// its fill as a texture offset; the fill image follows it.
HealthBar3D& BuildRageBar(const UiFactory& ui, GameObject& parent, engine::Image*& fillOut) {
    const UiTheme& theme = ui.Theme();
    const engine::Json& bar = theme.Section("rageBar");
    const float width = design::Float(bar, "width", 420.f);
    const float height = design::Float(bar, "height", 30.f);
    const float m = theme.Layout.Margin;
    GameObject& group =
        ui.Placed("RageBar", parent, {0.5f, 1.f}, {0.f, -m - 8.f}, {width + 60.f, height + 24.f});

    // The wide left inset leaves room for the badge at the group's left edge. Track and fill share
    // this inset so that the fill covers the track exactly; the rim uses a smaller one and stands
    // slightly outside them.
    const Vec4 inset{52.f, 12.f, 6.f, 12.f};
    GameObject& track = ui.Spanned("Track", group, {0.f, 0.f}, {1.f, 1.f}, inset);
    // A radius of half the height gives the track fully round ends.
    auto trackSprite =
        engine::SpriteLibrary::RoundedRect(static_cast<int>(width), static_cast<int>(height), height * 0.5f);
    ui.Picture(track, trackSprite, theme.Colors.RageTrack).PreserveAspect = false;
    GameObject& fill = ui.Spanned("Fill", group, {0.f, 0.f}, {1.f, 1.f}, inset);
    auto fillSprite = ui_art::Bar(static_cast<int>(width), static_cast<int>(height), theme.Colors.RageFill,
                                  theme.Colors.Gold);
    engine::Image& fillImage = ui.Picture(fill, fillSprite);
    fillImage.PreserveAspect = false;
    // The filled type is what lets FillAmount cut the picture; at 0 the meter starts empty.
    fillImage.Type = engine::ImageType::Filled;
    fillImage.FillAmount = 0.f;
    GameObject& rim = ui.Spanned("Rim", group, {0.f, 0.f}, {1.f, 1.f}, inset - Vec4{3.f});
    auto& rimImage = rim.AddComponent<engine::Image>();
    rimImage.Sprite = theme.FrameSprite;
    rimImage.Type = engine::ImageType::Sliced;
    rimImage.Color = WithAlpha(theme.Colors.Text, 0.35f);
    rimImage.RaycastTarget = false;

    // Made after the bar, so the badge is drawn over its left end.
    GameObject& badge = ui.Placed("Badge", group, {0.f, 0.5f}, {0.f, 0.f}, {height + 30.f, height + 30.f});
    ui.Picture(badge, engine::SpriteLibrary::Circle(96), theme.Colors.RageTrack);
    ui.IconAt("Skull", badge, theme.Icon(IconKind::Skull), {0.5f, 0.5f}, {0.f, 0.f}, height + 8.f,
              theme.Colors.RageFill);

    auto& meter = group.AddComponent<HealthBar3D>();
    // With an offset of 0 and a factor of 1, the fraction worked out in the callback is simply the
    // negated z of the texture vector: z = -0.4 fills the bar to 0.4.
    meter._meshOffset = 0.f;
    meter._offsetKoef = 1.f;
    // The callback is stored in the meter and may run after the image is gone, so it holds Refs
    // and looks both up on each call instead of keeping plain pointers.
    const engine::Ref<HealthBar3D> meterRef(&meter);
    const engine::Ref<engine::Image> fillRef(&fillImage);
    meter._onChangeValue = [meterRef, fillRef] {
        const HealthBar3D* source = meterRef.Get();
        engine::Image* target = fillRef.Get();
        // The factor is the divisor in the next step, so a factor of zero leaves the fill as it
        // was.
        if (source == nullptr || target == nullptr || source->_offsetKoef == 0.f) return;
        const float fraction = (source->_meshOffset - source->MainTexVector().z) / source->_offsetKoef;
        target->FillAmount = std::clamp(fraction, 0.f, 1.f);
    };
    // Passed out beside the returned meter because BuildHud also hands the image itself to its
    // caller.
    fillOut = &fillImage;
    return meter;
}

// Builds the sign that tells the player rage is ready and returns it hidden. `holder` must be a
// different object from the symbol, because it carries the caption's blinking.
GameObject& BuildRageSymbol(const UiFactory& ui, GameObject& parent, GameObject& holder) {
    const UiTheme& theme = ui.Theme();
    // At the lower left, clear of the lanes' far end, the pause button and the grenade counter.
    const Vec2 size{400.f, 58.f};
    GameObject& symbol =
        ui.Placed("RageSymbol", parent, {0.f, 0.f},
                  {theme.Layout.Margin + size.x * 0.5f, theme.Layout.Margin + size.y * 0.5f}, size);
    ui.Panel(symbol, WithAlpha(theme.Colors.RageTrack, 0.85f));
    ui.IconAt("Fist", symbol, ui_art::Fist(), {0.f, 0.5f}, {34.f, 2.f}, 48.f, theme.Colors.Gold);
    GameObject& captionObject = ui.Spanned("Caption", symbol, {0.f, 0.f}, {1.f, 1.f}, {60.f, 0.f, 10.f, 0.f});
    engine::Text& caption = ui.Label(captionObject, theme.Text("rageReady", "RAGE! DOUBLE TAP"),
                                     theme.Fonts.Body, theme.Colors.Text);
    caption.Outline = true;
    auto& pulse = symbol.AddComponent<UiPulse>();
    pulse.Amount = 0.06f;
    pulse.Frequency = 2.f;
    pulse.FollowsGameTime = true;
    // The pulse of the caption lives on the holder, which stays active when the symbol hides.
    const engine::Json& blink = theme.Section("blink");
    auto& blinkText = holder.AddComponent<BlinkText>();
    // The blinking gets a pointer to the caption inside the symbol, so the symbol must not be
    // destroyed while the holder lives on.
    blinkText.SetSceneRefs({&caption, design::Color(blink, "warningFrom", theme.Colors.Text),
                            design::Color(blink, "warningTo", theme.Colors.Warning),
                            design::Float(blink, "speed", 1.4f), true});
    symbol.SetActive(false);
    return symbol;
}

}  // namespace

// Builds the HUD from back to front, since parts made later lie above earlier ones: the touch area
// and the dirt come first, then the chips, the rage meter, the buttons and counters, and the
// control hints. The components that need other parts are wired once those parts exist, and the
// HUD's own references are set last. The returned bundle gives the caller the parts that other
// systems have to reach.
HudParts BuildHud(const UiFactory& ui, GameObject& root) {
    const UiTheme& theme = ui.Theme();
    const float m = theme.Layout.Margin;
    auto [hud, window] = MakeWidget<ControlButtonUI>(ui, root, "ControlButtonUI");
    // The holder is the widget's own object and carries logic that must go on when a part is
    // hidden; what the player sees goes under `window`.
    GameObject& holder = hud.gameObject();

    // The touch area lies under everything else, so buttons above it take their presses first.
    GameObject& touchArea = ui.Stretched("TouchArea", window);
    auto& swipe = touchArea.AddComponent<SwipeControlUI>();
    const engine::Json& swipeValues = theme.Section("swipe");
    swipe.SetSceneRefs(
        {design::Float(swipeValues, "distance", 60.f), design::Float(swipeValues, "doubleTouchTime", 0.3f)});

    GameObject& dirtObject = ui.Stretched("DirtOnScreen", window);
    // The size and colour must match what SceneContent queues, because they form the sprite's
    // name; with other values a second sprite would be made while the HUD is built.
    engine::Image& dirt = ui.Picture(dirtObject, SceneContent::Dirt(ui.World(), 640, 360, theme.Colors.Dirt));
    dirt.PreserveAspect = false;
    dirtObject.SetActive(false);

    GameObject& waveChip = ui.Placed("WaveChip", window, {0.f, 1.f}, {m, -m}, {270.f, 104.f});
    ui.FramedPanel(waveChip, theme.Colors.Chip, WithAlpha(theme.Colors.Accent, 0.45f));
    // The anchors divide the chip at 0.45 of its height: the wave number takes the upper 55
    // percent and the score the rest. The insets keep the text off the frame.
    GameObject& waveObject = ui.Spanned("Wave", waveChip, {0.f, 0.45f}, {1.f, 1.f}, {22.f, 0.f, 12.f, 6.f});
    engine::Text& wave =
        ui.Label(waveObject, "WAVE 0", theme.Fonts.Heading, theme.Colors.Accent, TextAnchor::MiddleLeft);
    GameObject& scoreObject =
        ui.Spanned("Score", waveChip, {0.f, 0.f}, {1.f, 0.45f}, {22.f, 10.f, 12.f, 0.f});
    engine::Text& score =
        ui.Label(scoreObject, "SCORE 0", theme.Fonts.Body, theme.Colors.Text, TextAnchor::MiddleLeft);

    // BuildRageBar sets this pointer, and the return at the end dereferences it, so that call must
    // stay between the two.
    engine::Image* rageFill = nullptr;
    HealthBar3D& rageBar = BuildRageBar(ui, window, rageFill);
    GameObject& rageSymbol = BuildRageSymbol(ui, window, holder);

    const float pauseSize = theme.Layout.PauseButtonSize;
    GameObject& pauseObject = ui.Placed("PauseButton", window, {1.f, 1.f}, {-m, -m}, {pauseSize, pauseSize});
    ui.ButtonOn(pauseObject, theme.Colors.Neutral, Call(hud, &ControlButtonUI::OnPauseButtonClick));
    ui.IconAt("Icon", pauseObject, theme.Icon(IconKind::Pause), {0.5f, 0.5f}, {0.f, 3.f}, pauseSize * 0.55f,
              theme.Colors.Text);

    // Lines up the middle of the counter with the middle of the pause button by moving it down
    // half the difference in height. A button of 84 and a chip of 56 would give 14 units below the
    // margin.
    const float chipY = -m - (pauseSize - theme.Layout.ChipHeight) * 0.5f;
    const float moneyWidth = 190.f;
    engine::Text& money = ui.Counter("Money", window, {1.f, 1.f}, {-m - pauseSize - 14.f, chipY}, moneyWidth,
                                     theme.Icon(IconKind::Coin), theme.Colors.Gold);
    // Keeps the horizontal position of the money counter and sits one chip height plus a gap of 10
    // further down.
    engine::Text& hammers = ui.Counter("Hammers", window, {1.f, 1.f},
                                       {-m - pauseSize - 14.f, chipY - theme.Layout.ChipHeight - 10.f},
                                       moneyWidth, theme.Icon(IconKind::Hammer), theme.Colors.Warning);

    // Grenades: a counter at the lower right; its pop-up glows behind it when the count changes.
    const Vec2 grenadeAnchor{1.f, 0.f};
    // Made before the counter so that it lies behind it, and moved 30 units from the counter's
    // place towards the corner, so that the glow reaches past the chip.
    GameObject& pop = ui.Placed("GrenadePopUp", window, grenadeAnchor, {-m + 30.f, m - 30.f}, {230.f, 150.f});
    ui.Picture(pop, theme.SoftGlow, WithAlpha(theme.Colors.Warning, 0.9f)).PreserveAspect = false;
    engine::Image& swipeHint = ui.IconAt("SwipeUp", pop, theme.Icon(IconKind::ArrowUp), {0.5f, 1.f},
                                         {-30.f, -16.f}, 40.f, theme.Colors.Gold);
    auto& popPulse = pop.AddComponent<UiPulse>();
    popPulse.Amount = 0.12f;
    popPulse.Frequency = 2.5f;
    pop.SetActive(false);
    engine::Text& grenadeCount = ui.Counter("Grenades", window, grenadeAnchor, {-m, m}, 150.f,
                                            theme.Icon(IconKind::Grenade), theme.Colors.Accent);
    // Clears whatever the new counter shows, so no number appears before the real count is
    // written.
    grenadeCount.SetText("");
    // Counter returns its text, so the controller is added to the text's parent. The pop-up would
    // be the wrong place, because it has just been switched off and the controller needs to work
    // while it is hidden.
    auto& grenades = grenadeCount.gameObject().Parent()->AddComponent<GrenadeController>();
    grenades._grenadesCountText = &grenadeCount;
    grenades._root = &pop;
    // The hint's logic sits on the pop-up itself, so it is tied to the pop-up being active, unlike
    // the controller above.
    pop.AddComponent<GrenadeHint>().SetSceneRefs({&grenadeCount, &swipeHint.gameObject()});

    BuildControlHints(ui, window);

    // Has to come after all the parts are built, since it takes their addresses. The values are
    // matched by position, so a change of order in SceneRefs must be followed here.
    hud.SetSceneRefs({&score, &wave, &money, &hammers, &grenades, &swipe, &rageBar, &rageSymbol, &dirt});
    return {hud, swipe, grenades, rageBar, *rageFill};
}

// Builds the countdown and the repair offer shown between waves. The offer starts hidden, and the
// screen receives both forms of its button so that it can swap them. `barricades` is passed on as
// it is, without a check for null.
PrepareForWaveUI& BuildWaveBreak(const UiFactory& ui, GameObject& root, BarricadeManager* barricades) {
    const UiTheme& theme = ui.Theme();
    auto [screen, window] = MakeWidget<PrepareForWaveUI>(ui, root, "PrepareForWaveUI");

    GameObject& banner = ui.Placed("Countdown", window, {0.5f, 1.f}, {0.f, -186.f}, {440.f, 180.f});
    ui.FramedPanel(banner, theme.Colors.Panel, WithAlpha(theme.Colors.Accent, 0.6f));
    // The insets run left, bottom, right, top. With both vertical anchors at the top edge, -58 and
    // 10 give a strip from 58 to 10 units below that edge, 48 units high.
    GameObject& captionObject =
        ui.Spanned("Caption", banner, {0.f, 1.f}, {1.f, 1.f}, {0.f, -58.f, 0.f, 10.f});
    ui.Label(captionObject, theme.Text("nextWave", "NEXT WAVE IN"), theme.Fonts.Body, theme.Colors.TextDim);
    // Takes the rest of the panel beneath the caption: 180 less 8 at the bottom and 52 at the top
    // leaves 120 units for the digits.
    GameObject& timerObject = ui.Spanned("Timer", banner, {0.f, 0.f}, {1.f, 1.f}, {0.f, 8.f, 0.f, 52.f});
    engine::Text& timer = ui.Label(timerObject, "00:05", theme.Fonts.Timer, theme.Colors.Accent);
    timer.Outline = true;

    // The repair offer: a usable button, or its greyed twin when the hammers do not reach. It sits at the
    // right edge, clear of the hero and the barricades.
    const Vec2 offerSize{390.f, 206.f};
    GameObject& offer =
        ui.Placed("RepairOffer", window, {1.f, 0.5f}, {-theme.Layout.Margin, -20.f}, offerSize);
    ui.FramedPanel(offer, theme.Colors.Panel, WithAlpha(theme.Colors.Warning, 0.7f));
    GameObject& offerTitle = ui.Spanned("Title", offer, {0.f, 1.f}, {1.f, 1.f}, {0.f, -52.f, 0.f, 10.f});
    ui.Label(offerTitle, theme.Text("barricadesDamaged", "BARRICADES DAMAGED"), theme.Fonts.Body,
             theme.Colors.Warning);

    // The buttons are centred, so taking 40 off the width leaves 20 units free on either side.
    const Vec2 buttonSize{offerSize.x - 40.f, theme.Layout.ButtonHeight};
    GameObject& enabled = ui.Placed("RepairButtonEnabled", offer, {0.5f, 0.5f}, {0.f, -6.f}, buttonSize);
    ui.ButtonOn(enabled, theme.Colors.Accent, Call(screen, &PrepareForWaveUI::RepairBarricadesClick));
    // Same place and size as the usable button, so swapping the two does not move anything. This
    // one is a bare panel without a click handler.
    GameObject& disabled = ui.Placed("RepairButtonDisabled", offer, {0.5f, 0.5f}, {0.f, -6.f}, buttonSize);
    ui.Panel(disabled, theme.Colors.Disabled, true);
    // Index 0 is the usable button and index 1 its greyed twin. Both cost labels are kept because
    // the screen gets them as separate references, in this order, at the end.
    engine::Text* costs[2] = {nullptr, nullptr};
    GameObject* faces[2] = {&enabled, &disabled};
    for (int i = 0; i < 2; ++i) {
        GameObject& face = *faces[i];
        const bool usable = i == 0;
        const Vec4 ink = usable ? theme.Colors.TextDark : theme.Colors.TextDim;
        ui.IconAt("Hammer", face, theme.Icon(IconKind::Hammer), {0.f, 0.5f}, {48.f, 3.f}, 52.f, ink);
        // Both horizontal anchors are at the left edge, so the right inset of -170 puts the right
        // end at 170. The cost spans 78 to 170, and the action text starts clear of it at 180.
        GameObject& costObject = ui.Spanned("Cost", face, {0.f, 0.f}, {0.f, 1.f}, {78.f, 6.f, -170.f, 0.f});
        costs[i] = &ui.Label(costObject, "x10", theme.Fonts.Heading, ink, TextAnchor::MiddleLeft);
        GameObject& actionObject =
            ui.Spanned("Action", face, {0.f, 0.f}, {1.f, 1.f}, {180.f, 6.f, 16.f, 0.f});
        ui.Label(
            actionObject,
            usable ? theme.Text("repair", "REPAIR") : theme.Text("notEnoughHammers", "NOT ENOUGH HAMMERS"),
            usable ? theme.Fonts.Button : theme.Fonts.Small, ink);
    }
    // Just one of the two may be active, as they cover each other; the usable one is the starting
    // choice.
    disabled.SetActive(false);
    // Anchored to the bottom edge: the insets 8 and -40 give a strip from 8 to 40 units above it.
    GameObject& leftObject = ui.Spanned("RepairsLeft", offer, {0.f, 0.f}, {1.f, 0.f}, {0.f, 8.f, 0.f, -40.f});
    engine::Text& repairsLeft =
        ui.Label(leftObject, "Repairs left 3", theme.Fonts.Small, theme.Colors.TextDim);
    offer.SetActive(false);

    screen.SetSceneRefs({barricades, &offer, &timer, costs[0], costs[1], &repairsLeft, &enabled, &disabled});
    return screen;
}

namespace {

// Builds an animator controller with an idle state and three lesson states, driven by one integer:
// 0 means idle and 1 to 3 pick a lesson. The transitions start from any state, so the number can
// jump from 1 to 3 or back to 0 without passing through the states between.
std::shared_ptr<const engine::AnimatorController> TutorialController(float cycleSeconds) {
    auto controller = std::make_shared<engine::AnimatorController>("Tutorial");
    controller->AddInteger(TutorialUI::TUTORIAL_NUMBER, 0);
    const int layer = controller->AddLayer("Base");
    controller->AddState(layer, TutorialHintPoser::IDLE_STATE);
    // The position in this array decides the number that enters the state, and the lessons in
    // BuildTutorial follow the same order, so both lists must change together.
    const char* states[3] = {TutorialHintPoser::MOVEMENT_STATE, TutorialHintPoser::GRENADE_STATE,
                             TutorialHintPoser::RAGE_STATE};
    // The clips get a name and a length but no keyed motion here, so they act as clocks for the
    // lessons. TutorialHintPoser is given the animator and the graphics to pose.
    for (const char* state : states)
        controller->AddState(layer, state,
                             std::make_shared<engine::AnimationClip>(state, cycleSeconds, true));
    controller->SetDefaultState(layer, TutorialHintPoser::IDLE_STATE);
    controller->AddAnyStateTransition(layer, TutorialHintPoser::IDLE_STATE,
                                      {engine::AnimatorCondition::IntEquals(TutorialUI::TUTORIAL_NUMBER, 0)});
    // Lesson numbers start at 1 because 0 is taken by idle: the grenade state at index 1 is
    // entered when the number is 2.
    for (int i = 0; i < 3; ++i)
        controller->AddAnyStateTransition(
            layer, states[i], {engine::AnimatorCondition::IntEquals(TutorialUI::TUTORIAL_NUMBER, i + 1)});
    return controller;
}

}  // namespace

// Builds a hint panel with one group of pictures and text per lesson, and a single touch marker
// shared by all three. The poser receives the animator, the groups and the marker, while
// TutorialUI receives the same animator and the duration, so the two work together through the
// animator's state.
TutorialUI& BuildTutorial(const UiFactory& ui, GameObject& root) {
    const UiTheme& theme = ui.Theme();
    const engine::Json& values = theme.Section("tutorial");
    auto [tutorial, window] = MakeWidget<TutorialUI>(ui, root, "TutorialUI");
    // The lower limit keeps the clips from having no length: a cycle of 0 in the design data
    // becomes 0.2.
    auto& animator = tutorial.gameObject().AddComponent<engine::Animator>(
        TutorialController(std::max(0.2f, design::Float(values, "cycleSeconds", 1.6f))));

    GameObject& hint = ui.Placed("Hint", window, {0.5f, 0.f}, {0.f, 150.f}, {760.f, 250.f});
    ui.Panel(hint, WithAlpha(theme.Colors.Panel, 0.72f));

    struct Lesson {
        const char* name;
        const char* textKey;
        const char* fallback;
    };
    // The order matches the states in TutorialController and the slots of the poser. The second
    // text is a key into the theme's texts, and the third is used when the theme has none.
    const Lesson lessons[3] = {{"Movement", "lessonMovement", "SWIPE LEFT OR RIGHT TO CHANGE LANE"},
                               {"Grenade", "lessonGrenade", "SWIPE UP TO THROW A GRENADE"},
                               {"Rage", "lessonRage", "RAGE IS FULL! DOUBLE TAP TO UNLEASH IT"}};
    // Sits on the window, not on one of the groups, because the groups are switched off below and
    // would take the poser with them.
    auto& poser = window.AddComponent<TutorialHintPoser>();
    poser.Animator = &animator;
    const Vec4 arrow = WithAlpha(theme.Colors.Accent, 0.9f);
    for (int i = 0; i < 3; ++i) {
        GameObject& group = ui.Stretched(lessons[i].name, hint);
        GameObject& captionObject =
            ui.Spanned("Caption", group, {0.f, 0.f}, {1.f, 0.f}, {20.f, 12.f, 20.f, -64.f});
        ui.Label(captionObject, theme.Text(lessons[i].textKey, lessons[i].fallback), theme.Fonts.Body,
                 theme.Colors.Text)
            .Outline = true;
        // Hung 14 units below the top of the panel and 160 high, the art ends 76 units above the
        // bottom (250 - 14 - 160). The caption reaches up to 64, so the two do not overlap.
        GameObject& art = ui.Placed("Art", group, {0.5f, 1.f}, {0.f, -14.f}, {560.f, 160.f});
        // The branches follow the order of `lessons`: arrows to both sides for movement, an upward
        // arrow beside a grenade, and for rage a fist with "x2" for the double tap.
        if (i == 0) {
            ui.IconAt("Left", art, theme.Icon(IconKind::ArrowLeft), {0.f, 0.5f}, {40.f, 0.f}, 72.f, arrow);
            ui.IconAt("Right", art, theme.Icon(IconKind::ArrowRight), {1.f, 0.5f}, {-40.f, 0.f}, 72.f, arrow);
        } else if (i == 1) {
            ui.IconAt("Up", art, theme.Icon(IconKind::ArrowUp), {0.5f, 1.f}, {120.f, -50.f}, 64.f, arrow);
            ui.IconAt("Grenade", art, ui_art::Good(ui_art::GoodPicture::Grenade, 128), {0.5f, 1.f},
                      {-120.f, -10.f}, 84.f);
        } else {
            ui.IconAt("Fist", art, ui_art::Fist(), {0.5f, 0.5f}, {150.f, 0.f}, 96.f, theme.Colors.RageFill);
            GameObject& timesObject = ui.Placed("Times", art, {0.5f, 0.5f}, {-150.f, 0.f}, {120.f, 80.f});
            ui.Label(timesObject, "x2", theme.Fonts.Title, theme.Colors.Gold).Outline = true;
        }
        // The slot number equals the index in `lessons`, and the group starts hidden, so no lesson
        // shows until its group is activated.
        poser.Lessons[static_cast<std::size_t>(i)] = &group;
        group.SetActive(false);
    }
    // Has the same anchor, offset and size as each lesson's art, so a position in the stage
    // matches the same position over the pictures. It is a sibling of the groups and stays active
    // when they hide, and being made after them it lies on top.
    GameObject& stage = ui.Placed("Stage", hint, {0.5f, 1.f}, {0.f, -14.f}, {560.f, 160.f});
    GameObject& touch = ui.Placed("Touch", stage, {0.5f, 0.5f}, {0.f, 0.f}, {96.f, 96.f});
    engine::Image& touchImage = ui.Picture(touch, ui_art::Touch(), theme.Colors.Text);
    // The poser keeps plain pointers to the marker's rectangle and image, so the marker must last
    // as long as the poser does.
    poser.Touch = &UiFactory::Rect(touch);
    poser.TouchImage = &touchImage;

    // The duration is kept at 0.1 or more, so a zero or negative value in the design data still
    // leaves a lesson some time.
    tutorial.SetSceneRefs({&animator, std::max(0.1f, design::Float(values, "duration", 3.f))});
    return tutorial;
}

}  // namespace ui_screens
