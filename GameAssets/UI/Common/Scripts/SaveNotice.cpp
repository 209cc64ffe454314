/*
 * Turns the store's saving state into a player-facing line and puts it on a label, hiding the
 * label's object when the line is empty.
 */
#include "GameAssets/UI/Common/Scripts/SaveNotice.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/KeyValueStore.h"
#include "Engine/UI/Text.h"

std::string SaveNotice::TextFor(const engine::KeyValueStore& store) {
    switch (store.SavingState()) {
        case engine::KeyValueStore::Saving::On:
            return {};
        case engine::KeyValueStore::Saving::Failing:
            return FAILED;
        case engine::KeyValueStore::Saving::InUseElsewhere:
            return ALREADY_RUNNING;
        case engine::KeyValueStore::Saving::Withheld:
            return WITHHELD;
    }
    // Reached only by a value outside the listed states; it counts as a failure rather than as
    // saved progress.
    return FAILED;
}

void SaveNotice::Update(const engine::Ref<engine::Text>& label, const engine::KeyValueStore& store) {
    engine::Text* text = label.Get();
    if (text == nullptr) return;
    const std::string notice = TextFor(store);
    text->SetText(notice);
    text->gameObject().SetActive(!notice.empty());
}
