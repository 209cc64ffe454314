/*
 * Keeps registries of canvases, buttons and grids, and turns pointer input into handler calls.
 * Once per frame the layout is refreshed, then each down or up event is raycast against the
 * canvases and passed to the nearest handler up the hierarchy. A down event records its receivers
 * in _press, and the following up event uses that record to finish the press and decide on a
 * click. Registries and press hold Refs, which are checked for null before use because their
 * objects can go away in between.
 */
#include "Engine/UI/UiSystem.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/GridLayoutGroup.h"
#include "Engine/UI/UiTraversal.h"

#include <algorithm>
#include <exception>

namespace engine {
namespace {
bool Usable(const Component& component) {
    return !component.IsDestroyed() && component.IsActiveAndEnabled();
}

template <class Handler>
bool HasHandler(const GameObject& object) {
    for (const auto& component : object.Components())
        if (Usable(*component) && dynamic_cast<Handler*>(component.get()) != nullptr) return true;
    return false;
}

// Climbs from the hit object to the first one with a usable handler of this kind, so a press on a
// label reaches the button above it. A null start gives null.
template <class Handler>
GameObject* FindReceiver(GameObject* from) {
    for (GameObject* node = from; node != nullptr; node = node->Parent())
        if (HasHandler<Handler>(*node)) return node;
    return nullptr;
}

// Decides whether an object can stop a raycast. Having any one of the down, up or click handlers
// is enough, even without a graphic.
bool TakesPresses(const GameObject& object) {
    for (const auto& component : object.Components()) {
        if (!Usable(*component)) continue;
        const Component* c = component.get();
        if (const auto* graphic = dynamic_cast<const Graphic*>(c);
            graphic != nullptr && graphic->RaycastTarget)
            return true;
        if (dynamic_cast<const IPointerDownHandler*>(c) || dynamic_cast<const IPointerUpHandler*>(c) ||
            dynamic_cast<const IPointerClickHandler*>(c))
            return true;
    }
    return false;
}

// Calls every usable handler of the receiver; a failing handler is logged and the others still run.
template <class Handler, class Call>
void Deliver(GameObject* receiver, Call&& call) {
    if (receiver == nullptr || receiver->IsDestroyed() || !receiver->ActiveInHierarchy()) return;
    // The handlers are gathered as Refs before any is called, since a handler may add or destroy
    // components and so change the list being walked.
    std::vector<Ref<Component>> targets;
    for (const auto& component : receiver->Components())
        if (dynamic_cast<Handler*>(component.get()) != nullptr) targets.emplace_back(component.get());
    for (const Ref<Component>& target : targets) {
        Component* component = target.Get();
        // Checked again right before each call, because an earlier handler may have destroyed or
        // disabled this one.
        if (component == nullptr || !Usable(*component)) continue;
        try {
            call(*dynamic_cast<Handler*>(component));
        } catch (const std::exception& e) {
            Log::Error("Pointer handler on '{}' failed: {}", receiver->Name(), e.what());
        } catch (...) {
            Log::Error("Pointer handler on '{}' failed", receiver->Name());
        }
    }
}

template <class T>
void AddOnce(std::vector<Ref<T>>& list, T& item) {
    // Dead entries are swept out on each registration. An item already listed keeps its place,
    // which matters for canvases because list order breaks ties in SortOrder.
    std::erase_if(list, [](const Ref<T>& ref) { return !ref; });
    if (std::find(list.begin(), list.end(), &item) == list.end()) list.emplace_back(&item);
}

template <class T>
void Remove(std::vector<Ref<T>>& list, T& item) {
    std::erase_if(list, [&item](const Ref<T>& ref) { return !ref || ref.Get() == &item; });
}
}  // namespace

UiSystem::UiSystem(World& world) : _world(world) {}

void UiSystem::Register(Canvas& canvas) {
    AddOnce(_canvases, canvas);
}
void UiSystem::Unregister(Canvas& canvas) {
    Remove(_canvases, canvas);
}
void UiSystem::Register(Button& button) {
    AddOnce(_buttons, button);
}
void UiSystem::Unregister(Button& button) {
    Remove(_buttons, button);
}
void UiSystem::Register(GridLayoutGroup& grid) {
    AddOnce(_grids, grid);
}
void UiSystem::Unregister(GridLayoutGroup& grid) {
    Remove(_grids, grid);
}

std::vector<Canvas*> UiSystem::CanvasesInDrawOrder() const {
    std::vector<Canvas*> canvases;
    for (const Ref<Canvas>& ref : _canvases)
        if (Canvas* canvas = ref.Get(); canvas != nullptr && canvas->IsActiveAndEnabled() && canvas->IsRoot())
            canvases.push_back(canvas);
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->SortOrder < b->SortOrder; });
    return canvases;
}

void UiSystem::UpdateLayout() {
    // Counts the ancestors, so a root object has depth 0 and a grid is always deeper than any grid
    // that contains it.
    const auto depth = [](const GameObject& object) {
        int d = 0;
        for (const GameObject* node = object.Parent(); node != nullptr; node = node->Parent()) ++d;
        return d;
    };
    std::vector<GridLayoutGroup*> grids;
    for (const Ref<GridLayoutGroup>& ref : _grids)
        if (GridLayoutGroup* grid = ref.Get(); grid != nullptr && grid->IsActiveAndEnabled())
            grids.push_back(grid);
    // Outer grids first: they may size the inner ones.
    std::stable_sort(grids.begin(), grids.end(), [&](const GridLayoutGroup* a, const GridLayoutGroup* b) {
        return depth(a->gameObject()) < depth(b->gameObject());
    });
    for (GridLayoutGroup* grid : grids) grid->ApplyLayout();
    // Tints are refreshed for every registered button that still exists, whether or not it is
    // active.
    for (const Ref<Button>& ref : _buttons)
        if (Button* button = ref.Get()) button->RefreshTint();
}

// The walk runs from back to front and each match overwrites the last, so the final match is the
// top-most. Parent rectangles do not clip: a child that sticks out of its parent can still be hit
// there.
GameObject* UiSystem::Raycast(Vec2 screenPoint) const {
    GameObject* top = nullptr;
    for (const Canvas* canvas : CanvasesInDrawOrder())
        VisitInDrawOrder(*canvas, [&](const UiElement& element) {
            if (element.ScreenRect.Contains(screenPoint) && TakesPresses(element.Object))
                top = &element.Object;
        });
    return top;
}

bool UiSystem::IsPointerOverUi() const {
    return IsPointerOverUi(_world.Input().PointerPosition());
}
bool UiSystem::IsPointerOverUi(Vec2 screenPoint) const {
    return Raycast(screenPoint) != nullptr;
}

void UiSystem::PreUpdate() {
    DeliverFrameEvents();
}

void UiSystem::AfterGui() {
    UpdateLayout();
}

void UiSystem::DeliverFrameEvents() {
    const long long frame = _world.Time().FrameCount();
    // Makes a repeated call within the same frame harmless, as the events would otherwise be
    // delivered twice. The marker starts at -1, so frame 0 is not mistaken for one already
    // handled.
    if (frame == _deliveredFrame) return;
    _deliveredFrame = frame;
    // Layout comes before the events so that the raycasts below test the current rectangles.
    UpdateLayout();
    // Works on its own copy of the events, so nothing a handler does can alter the list during the
    // loop.
    const std::vector<PointerEvent> events = _world.Input().PointerEvents();
    for (const PointerEvent& event : events) {
        if (event.kind == PointerEventKind::Down) HandleDown(event.position);
        if (event.kind == PointerEventKind::Up) HandleUp(event.position);
    }
}

void UiSystem::HandleDown(Vec2 position) {
    GameObject* hit = Raycast(position);
    // Stored before any handler runs, so PressedObject already answers correctly inside
    // OnPointerDown. The up and click receivers are looked up separately and may be different
    // objects.
    _press =
        Press{hit, FindReceiver<IPointerUpHandler>(hit), FindReceiver<IPointerClickHandler>(hit), position};
    const PointerEventData data{position, position, hit};
    Deliver<IPointerDownHandler>(FindReceiver<IPointerDownHandler>(hit),
                                 [&](IPointerDownHandler& handler) { handler.OnPointerDown(data); });
}

void UiSystem::HandleUp(Vec2 position) {
    // The press is copied and cleared first, so handlers called from here already see no held
    // object, and a second up without a new down finds no receivers.
    const Press press = _press;
    _press = Press{};
    GameObject* hit = Raycast(position);
    const PointerEventData data{position, press.Position, hit};
    Deliver<IPointerUpHandler>(press.UpReceiver.Get(),
                               [&](IPointerUpHandler& handler) { handler.OnPointerUp(data); });
    GameObject* clickReceiver = press.ClickReceiver.Get();
    // Compares receivers rather than the objects hit: a press on a button's label released on its
    // icon still clicks, as both lead to the same button. The lookup runs after the up handlers,
    // so one that disables the click handler also cancels the click.
    if (clickReceiver == nullptr || clickReceiver != FindReceiver<IPointerClickHandler>(hit)) return;
    Deliver<IPointerClickHandler>(clickReceiver,
                                  [&](IPointerClickHandler& handler) { handler.OnPointerClick(data); });
}

}  // namespace engine
