#pragma once

#include "Engine/Core/World.h"
#include "Engine/Platform/Headless/HeadlessBackend.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"

#include <gtest/gtest.h>

#include <string>

namespace engine::testing {

// A world with a 1920x1080 screen and helpers to build UI objects in it.
class UiTestScene : public ::testing::Test {
protected:
    UiTestScene()
        : world(WorldConfig{.dataDirectory = ::testing::TempDir() + "/ui_tests"}),
          backend(world, 1.f / 60.f, 1920, 1080) {}

    GameObject& MakeCanvas(Vec2 referenceResolution = {1920.f, 1080.f}, int sortOrder = 0) {
        GameObject& object = world.CreateObject("canvas");
        Canvas& canvas = object.AddComponent<Canvas>();
        canvas.ReferenceResolution = referenceResolution;
        canvas.SortOrder = sortOrder;
        return object;
    }

    // An element of fixed size whose lower left corner sits at `min` of the parent's lower left corner.
    GameObject& MakeElement(GameObject& parent, const std::string& name, Rect placement) {
        GameObject& object = world.CreateObject(name, &parent);
        RectTransform& rect = object.AddComponent<RectTransform>();
        rect.PlaceAt({0.f, 0.f}, placement.Min(), placement.Size());
        return object;
    }

    World world;
    HeadlessBackend backend;
};

}  // namespace engine::testing
