/*
 * Runs the game's cycle from the main menu through a session to the result screen and back. Each
 * stage hands the next a bound callback: the menu starts the session, the camera's readiness
 * creates the record and starts the waves, and the hero or the HUD's exit ends it. The profile and
 * the session record are shared pointers given to the screens, hero and spawner, so all see the
 * same state. At the end the session's money and score go into the profile, which is saved before
 * the loot boxes or the result appear.
 */
#include "GameAssets/Scripts/Management/GameController.h"

#include "Engine/Core/World.h"
#include "GameAssets/Barricades/Common/Scripts/BarricadeManager.h"
#include "GameAssets/MainHeroes/Player/Scripts/PlayerController.h"
#include "GameAssets/Scripts/ActiveEffects/HeroEffectProcessor.h"
#include "GameAssets/Scripts/Dto/GameInfo.h"
#include "GameAssets/Scripts/Dto/Player.h"
#include "GameAssets/Scripts/Management/LineController.h"
#include "GameAssets/Scripts/Management/PrefsManager.h"
#include "GameAssets/Scripts/Management/SkinManager.h"
#include "GameAssets/Scripts/Management/Spawner/ZombieSpawner.h"
#include "GameAssets/Scripts/Management/UI/UIManager.h"
#include "GameAssets/Tutorial/Scripts/TutorialShowEventArgs.h"
#include "GameAssets/Tutorial/Scripts/TutorialUI.h"
#include "GameAssets/UI/ControlButtonUI/Scripts/ControlButtonUI.h"
#include "GameAssets/UI/ControlButtonUI/Scripts/ControlButtonUIShowEventArgs.h"
#include "GameAssets/UI/GameResultUI/Scripts/GameResultShowEventArgs.h"
#include "GameAssets/UI/GameResultUI/Scripts/GameResultUI.h"
#include "GameAssets/UI/LootBoxUI/Scripts/LootBoxShowEventArgs.h"
#include "GameAssets/UI/LootBoxUI/Scripts/LootBoxUI.h"
#include "GameAssets/UI/MainMenuUI/Scripts/MainMenuUI.h"
#include "GameAssets/UI/MainMenuUI/Scripts/MainMenuUIShowEventAction.h"
#include "GameAssets/UI/PrepareForWaveUI/Scripts/PrepareForWaveUI.h"
#include "GameAssets/UI/PrepareForWaveUI/Scripts/PrepareForWaveUIEventArgs.h"

namespace {
// Showing the HUD with no record redraws it.
void ShowHudAgain(engine::World& world) {
    if (UIManager* manager = UIManager::Instance(world)) manager->ShowWidget<ControlButtonUI>();
}
}  // namespace

template <class... Args>
std::function<void(Args...)> GameController::Bind(void (GameController::*method)(Args...)) {
    // The reference is resolved at each call, not when the callback is made; if it yields null by
    // then, the call is dropped.
    return [self = engine::Ref<GameController>(this), method](Args... args) {
        if (GameController* controller = self.Get()) (controller->*method)(args...);
    };
}

void GameController::SetSceneRefs(const SceneRefs& refs) {
    _spawner = refs.Spawner;
    _player = refs.Player;
    _lines = refs.Lines;
    _skinManager = refs.SkinManager;
    _barricadeManager = refs.BarricadeManager;
}

void GameController::Start() {
    GetWorld().Time().SetTargetFrameRate(TARGET_FRAME_RATE);
    // Has to come before the dressing and the menu below, since both use the profile.
    _playerData = std::make_shared<Player>(PrefsManager::LoadPlayer(GetWorld().Store()));
    if (PlayerController* hero = _player.Get()) {
        engine::World* world = &GetWorld();
        hero->RefreshHud = [world] { ShowHudAgain(*world); };
        hero->HideTutorial = [world] {
            if (UIManager* manager = UIManager::Instance(*world)) manager->HideWidget<TutorialUI>();
        };
    }
    if (SkinManager* skins = _skinManager.Get()) skins->Setup(_player.Get());
    DressHeroAndBarricades();
    ShowMainMenu();
}

void GameController::ShowMainMenu() {
    UIManager* manager = UIManager::Instance(GetWorld());
    if (manager == nullptr) return;
    auto args = std::make_shared<MainMenuUIShowEventAction>();
    args->OnStartGameClicked = Bind(&GameController::StartGame);
    args->PlayerData = _playerData;
    manager->ShowWidget<MainMenuUI>(std::move(args));
}

void GameController::DressHeroAndBarricades() {
    // Asking for the ids also writes the defaults into a profile that has none, so later saves
    // store them.
    const std::string skinID = _playerData->SkinID();
    const std::string weaponId = _playerData->WeaponId();
    if (SkinManager* skins = _skinManager.Get()) skins->SetPlayerSkin(skinID, weaponId);
    if (BarricadeManager* barricades = _barricadeManager.Get()) {
        barricades->SetupPlayerBarricades();
        barricades->SetupSecondaryBarricades(_playerData->BarricadeFenceID(), _playerData->BarricadeTrapID());
    }
}

void GameController::StartGame() {
    // The session goes on only when the SDK calls back, so nothing of the menu is hidden until
    // then.
    GetWorld().Sdk().NotifyGameStarted(Bind(&GameController::OnVeltroNotifiedAfterSessionStart));
}

void GameController::OnVeltroNotifiedAfterSessionStart() {
    if (UIManager* manager = UIManager::Instance(GetWorld())) manager->HideAll();
    if (PlayerController* hero = _player.Get()) hero->SetupPlayerCamera(Bind(&GameController::OnCameraReady));
}

void GameController::OnCameraReady() {
    // A tagged object in the world takes precedence; when none is found, the reference from
    // SetSceneRefs() stays in use.
    if (engine::GameObject* holder = GetWorld().FindWithTag(LineController::TAG))
        if (LineController* lines = holder->GetComponent<LineController>()) _lines = lines;
    // A new record for each session resets score, wave and the session's tutorial flags, while the
    // profile inside it is the same object as _playerData. It has to exist before the HUD, the
    // hero and the spawner are set up, as each receives it.
    _gameInfo = std::make_shared<GameInfo>(_playerData);
    GameInfo::MakeCurrent(GetWorld(), _gameInfo);
    _sessionRunning = true;
    // Nothing of the new session has been paid into the profile yet; a leftover amount would spoil
    // the difference paid after the loot boxes.
    _creditedMoney = 0;

    PlayerController* hero = _player.Get();
    if (UIManager* manager = UIManager::Instance(GetWorld())) {
        auto args = std::make_shared<ControlButtonUIShowEventArgs>();
        args->GameInfo = _gameInfo;
        // The callbacks hold a checked reference instead of the raw pointer, so a tap or swipe
        // does nothing once the hero is gone.
        const engine::Ref<PlayerController> heroRef(hero);
        args->OnDoubleTouch = [heroRef] {
            if (heroRef) heroRef->ProcessDoubleTouch();
        };
        args->OnSwipe = [heroRef](SwipeType type) {
            if (heroRef) heroRef->ProcessSwipe(type);
        };
        args->OnGameExitClick = Bind(&GameController::OnGameOver);
        manager->ShowWidget<ControlButtonUI>(std::move(args));
    }
    if (hero != nullptr) hero->Setup(_gameInfo, _lines.Get(), Bind(&GameController::OnGameOver));
    // Started last, because its callbacks redraw the HUD, unblock the hero and read the record,
    // all prepared above.
    if (ZombieSpawner* spawner = _spawner.Get())
        spawner->StartSpawn(_gameInfo, Bind(&GameController::OnWaveEnded),
                            Bind(&GameController::OnWaveStarted), Bind(&GameController::OnZombieDead));
}

void GameController::ShowTutorial(const std::string& name, std::function<void()> onTutorialEnd) {
    UIManager* manager = UIManager::Instance(GetWorld());
    if (manager == nullptr) return;
    auto args = std::make_shared<TutorialShowEventArgs>();
    args->TutorialName = name;
    args->OnTutorialEnd = std::move(onTutorialEnd);
    manager->ShowWidget<TutorialUI>(std::move(args));
}

void GameController::OfferRageTutorial() {
    const Player& profile = _gameInfo->PlayerData();
    // Exact float comparison works here because IncreaseRage() stops the meter at the rage
    // duration: with a duration of 5, a full meter is exactly 5.
    if (_gameInfo->RageValue() == profile.RageDuration() && !profile.RageTutorialShown &&
        !_gameInfo->RageTutorialShownInSession)
        ShowTutorial("rage", Bind(&GameController::OnRageTutorialEnded));
}

void GameController::OnRageTutorialEnded() {
    // Set when the tutorial ends, not when it is shown, so until then a full meter can bring it up
    // again.
    if (_gameInfo) _gameInfo->RageTutorialShownInSession = true;
}

void GameController::RefreshHud() {
    ShowHudAgain(GetWorld());
}

void GameController::OnWaveStarted() {
    if (!_gameInfo) return;
    _gameTimeOut = false;
    const Player& profile = _gameInfo->PlayerData();
    // No session flag guards this one: it is shown at each wave start until the profile's flag is
    // true.
    if (!profile.MovementTutorialShown) ShowTutorial("movement", {});
    if (!profile.GrenadeTutorialShown && profile.GrenadesCount() >= 1 &&
        !_gameInfo->GrenadeTutorialShownInSession) {
        // Marked on showing, unlike the rage tutorial, so it appears at most once per session even
        // if the profile's flag stays false.
        _gameInfo->GrenadeTutorialShownInSession = true;
        ShowTutorial("grenade", {});
    }
    OfferRageTutorial();
    if (UIManager* manager = UIManager::Instance(GetWorld())) manager->HideWidget<PrepareForWaveUI>();
    RefreshHud();
    // Undoes the block that OnWaveEnded() put on the hero for the break.
    if (PlayerController* hero = _player.Get()) hero->SetMovementBlocked(false);
}

void GameController::OnWaveEnded(float timeOut) {
    if (!_gameInfo) return;
    // Marks the break between waves. A zombie death reported during it still redraws the HUD but
    // does not offer the rage tutorial over the preparation screen.
    _gameTimeOut = true;
    if (PlayerController* hero = _player.Get()) {
        // Effects are removed at the wave's end, so none carries on through the break.
        if (HeroEffectProcessor* effects = hero->EffectProcessor()) effects->RemoveEffects();
        hero->SetMovementBlocked(true);
    }
    NotifyTrigger("WAVE FINISHED " + std::to_string(_gameInfo->WaveNumber()));
    UIManager* manager = UIManager::Instance(GetWorld());
    if (manager == nullptr) return;
    manager->HideWidget<TutorialUI>();
    auto args = std::make_shared<PrepareForWaveUIEventArgs>();
    args->OnRepairClick = Bind(&GameController::OnRepairClick);
    args->TimeOut = timeOut;
    BarricadeManager* barricades = _barricadeManager.Get();
    // Without a barricade manager this is false, so the screen is told there is nothing to repair.
    args->HasBrokenBarricades = barricades != nullptr && barricades->HasBrokenBarricades();
    args->GameInfo = _gameInfo;
    manager->ShowWidget<PrepareForWaveUI>(std::move(args));
}

void GameController::OnRepairClick() {
    if (!_gameInfo) return;
    if (BarricadeManager* barricades = _barricadeManager.Get()) barricades->ResetSecondaryBarricades();
    // The cost is read before this repair is counted, so the hammers taken match the price that
    // stood when the player clicked.
    _gameInfo->PlayerData().AddHammers(-_gameInfo->GetRepairCost());
    _gameInfo->IncreaseRepairNumber(1);
    RefreshHud();
}

void GameController::OnZombieDead() {
    if (!_gameInfo) return;
    if (!_gameTimeOut) OfferRageTutorial();
    RefreshHud();
}

void GameController::OnGameOver() {
    // The hero's death and the pause menu can both end a session; only the first counts.
    if (!_sessionRunning || !_gameInfo) return;
    // Cleared before anything else, so a second call that arrives while the screens close or the
    // spawner stops cannot pay the money twice.
    _sessionRunning = false;
    NotifyTrigger("GAME OVER. WAVES : " + std::to_string(_gameInfo->WaveNumber()));
    if (UIManager* manager = UIManager::Instance(GetWorld())) manager->HideAll();
    // Game time stands still through the loot boxes and the result; ResetGame() sets it going
    // again.
    GetWorld().Time().SetTimeScale(0.f);
    // Remembers how much was paid. With 100 picked up and a score of 41, Money() is 100 + 20 =
    // 120, and 120 goes to the profile.
    _creditedMoney = _gameInfo->Money();
    _playerData->AddMoney(_creditedMoney);
    _playerData->SetHighScore(_gameInfo->Score());
    if (ZombieSpawner* spawner = _spawner.Get()) {
        spawner->StopSpawn();
        spawner->DestroySpawnedRewards();
    }
    // Saved before the loot boxes open, so the session's earnings are stored even if that screen
    // is never closed.
    SavePlayer();
    UIManager* manager = UIManager::Instance(GetWorld());
    // Without a loot-box screen the session would never reach its result.
    if (_gameInfo->LootBoxCount() >= 1 && manager != nullptr && manager->HideWidget<LootBoxUI>() != nullptr) {
        auto args = std::make_shared<LootBoxShowEventArgs>();
        args->GameInfo = _gameInfo;
        args->OnClose = Bind(&GameController::OnLootBoxesClosed);
        manager->ShowWidget<LootBoxUI>(std::move(args));
        return;
    }
    ShowResult();
}

void GameController::OnLootBoxesClosed() {
    if (_gameInfo) {
        // Money won in the boxes went into the session after the credit; grenades went into the profile.
        _playerData->AddMoney(_gameInfo->Money() - _creditedMoney);
        // Moving the mark forward keeps the same winnings from being paid again. If 120 was
        // credited and the boxes added 50, Money() is 170, the profile gets 50, and the mark
        // becomes 170.
        _creditedMoney = _gameInfo->Money();
        SavePlayer();
    }
    ShowResult();
}

// Both endings meet here, with or without loot boxes. The record is passed on still intact; it is
// replaced only when the next session starts.
void GameController::ShowResult() {
    UIManager* manager = UIManager::Instance(GetWorld());
    if (manager == nullptr) return;
    auto args = std::make_shared<GameResultShowEventArgs>();
    args->GameInfo = _gameInfo;
    args->OnMenuButtonClick = Bind(&GameController::ResetGame);
    manager->ShowWidget<GameResultUI>(std::move(args));
}

void GameController::ResetGame() {
    // Lifts the freeze from OnGameOver(); otherwise the menu and the next session would run at
    // time scale 0.
    GetWorld().Time().SetTimeScale(1.f);
    if (ZombieSpawner* spawner = _spawner.Get()) spawner->Restore();
    if (UIManager* manager = UIManager::Instance(GetWorld())) manager->HideAll();
    ShowMainMenu();
    if (PlayerController* hero = _player.Get()) hero->Restore();
    // Reads the profile again, so the hero and barricades return to the loadout chosen there,
    // whatever the session did to them.
    DressHeroAndBarricades();
}

void GameController::SavePlayer() {
    PrefsManager::SavePlayer(GetWorld().Store(), *_playerData);
}

void GameController::NotifyTrigger(const std::string& text) {
    GetWorld().Sdk().NotifyTrigger({text});
}
