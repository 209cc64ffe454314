/*
 * Builds a shop card in whatever world the template is given, so a test can use it as a card
 * prefab. The lambda makes the root and its children, then hands their addresses to GameShopCardUI
 * in one SetSceneRefs call.
 */
#pragma once

// A goods-shop card built in code, each state object named after its part.

#include "Engine/Core/Template.h"
#include "Engine/Core/World.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "GameAssets/UI/GameShopUI/Scripts/GameShopCardUI.h"

#include <string>

inline engine::Template CardTemplate() {
    return engine::Template("ShopCard", [](engine::World& world) -> engine::GameObject& {
        engine::GameObject& root = world.CreateObject("Card");
        root.AddComponent<engine::RectTransform>();
        auto child = [&](const char* name, engine::GameObject& parent) -> engine::GameObject& {
            engine::GameObject& object = world.CreateObject(name, &parent);
            object.AddComponent<engine::RectTransform>().StretchToParent();
            return object;
        };
        // Made ahead of the references below because the two price labels are parented to them:
        // hiding a panel also hides its price.
        engine::GameObject& buy = child("Buy", root);
        engine::GameObject& disabled = child("Disabled", root);
        auto& card = root.AddComponent<GameShopCardUI>();
        // Braced initialisers run from left to right, so the remaining children are created in the
        // order written here, which fixes their sibling order.
        card.SetSceneRefs(
            {.PreviewImage = &child("Preview", root).AddComponent<engine::Image>(),
             .NameText = &child("Name", root).AddComponent<engine::Text>(),
             .PriceText = &child("Price", buy).AddComponent<engine::Text>(),
             .DisabledPriceText = &child("DisabledPrice", disabled).AddComponent<engine::Text>(),
             .CountText = &child("Count", root).AddComponent<engine::Text>(),
             .BuyPanel = &buy,
             .ApplyButton = &child("Apply", root),
             .DisabledButton = &disabled,
             .EquipedButton = &child("Equiped", root)});
        return root;
    });
}
