/*
 * Builds a modal card out of UI entities and tracks which cards are in front of the game. Open
 * creates the canvas, backdrop, frame and texts and puts the card on a shared list; the caller
 * then adds an input field and buttons, which hang from the face entity that Card looks up by
 * path. Close only asks for the entity's destruction, and AnyOpen later drops such cards from the
 * list. A separate count of Coming objects covers the time before a requested card exists.
 */
#include "engine/services/ServiceCard.h"

#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/reflect/Type.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine::services {
namespace {

// In front of every canvas the game makes.
constexpr int CardSortOrder = 32000;
constexpr Vector2 CardSize{720.0f, 400.0f};
// Takes red from the top byte, green from the middle and blue from the lowest, always opaque:
// 0x6FBF73 gives 111, 191 and 115, or about 0.44, 0.75 and 0.45.
constexpr Color Rgb(unsigned rgb) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, 1.0f};
}
constexpr Color Paper = Rgb(0xFFF8E7);
constexpr Color Edge = Rgb(0xD9B98C);
constexpr Color Ink = Rgb(0x5B4034);
constexpr Color ButtonFace = Rgb(0x6FBF73);
constexpr Color FieldFace = Rgb(0xFFFFFF);

// Held weakly: a card closed or taken by a runtime reset is no longer in front.
std::vector<Ref<ServiceCard>>& OpenCards() {
    static std::vector<Ref<ServiceCard>> cards;
    return cards;
}

// Cards asked for that are not open yet; each is counted by the Coming its service holds meanwhile.
int& CardsComing() {
    static int coming = 0;
    return coming;
}

// The meaning of size depends on the anchors. With both anchors at one point it is the size
// itself; with anchors spread over the parent it is added to the parent's extent, so {0, 0} fills
// the parent and negative values inset.
Entity& Rect(const char* name, Entity& parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 position, Vector2 size) {
    Entity& entity = Entity::Create(name, &parent, &Registry::Of<RectTransform>());
    auto& rect = dynamic_cast<RectTransform&>(entity.GetTransform());
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return entity;
}

Text& Label(Entity& entity, const std::string& text, float size, bool bold, TextAlign align) {
    Text& label = entity.AddComponent<Text>();
    TextStyle style;
    style.Size = size;
    style.Bold = bold;
    style.Color = Ink;
    style.Align = align;
    style.VerticalAlign = TextVerticalAlign::Middle;
    // Titles, bodies and button captions come from callers and are shown literally, not read as
    // markup.
    style.RichText = false;
    label.SetStyle(style);
    label.SetText(text);
    // Labels lie over button and field images, so they are kept from catching the touches meant
    // for those.
    label.SetRaycastTarget(false);
    return label;
}

} // namespace

void ServiceCard::Describe(Type<ServiceCard>&) {}

ServiceCard& ServiceCard::Open(const std::string& title, const std::string& body) {
    Entity& root = Entity::Create("LocalServiceCard", nullptr, &Registry::Of<RectTransform>());
    SceneManager::KeepAcrossScenes(root);
    Canvas& canvas = root.AddComponent<Canvas>();
    canvas.SetSortOrder(CardSortOrder);
    canvas.SetScaling(CanvasScaling::ScaleWithScreenSize);
    canvas.SetReferenceSize({1280.0f, 720.0f});
    canvas.SetMatchWidthOrHeight(1.0f);

    Entity& backdrop = Rect("Backdrop", root, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    backdrop.AddComponent<Image>().SetColor(Color(0.0f, 0.0f, 0.0f, 0.45f));

    // The frame is 728 by 408 and the face inside is 8 smaller each way, which gives the face
    // exactly CardSize and leaves a border of 4 on every side.
    Entity& edge = Rect("Card", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, CardSize + Vector2{8.0f, 8.0f});
    edge.AddComponent<Image>().SetColor(Edge);
    Entity& face = Rect("Face", edge, {0, 0}, {1, 1}, {0, 0}, {-8.0f, -8.0f});
    face.AddComponent<Image>().SetColor(Paper);

    Label(Rect("Title", face, {0, 1}, {1, 1}, {0, -44.0f}, {-48.0f, 56.0f}), title, 30.0f, true, TextAlign::Center);
    Label(Rect("Local", face, {0, 1}, {1, 1}, {0, -84.0f}, {-48.0f, 28.0f}),
          "Local stand-in: nothing leaves this computer.", 18.0f, false, TextAlign::Center);
    ServiceCard& card = root.AddComponent<ServiceCard>();
    // From the face's top, the body spans 106 to 206, so it ends 194 above the bottom. The input
    // of AddInput spans 122 to 178 above the bottom and the buttons 24 to 88, so the three do not
    // overlap; moving one means checking the others.
    card._body = Ref<Text>(&Label(Rect("Body", face, {0, 1}, {1, 1}, {0, -156.0f}, {-64.0f, 100.0f}), body, 22.0f,
                                  false, TextAlign::Center));
    Canvas::RefreshAll();
    OpenCards().emplace_back(&card);
    return card;
}

bool ServiceCard::AnyOpen() {
    std::vector<Ref<ServiceCard>>& cards = OpenCards();
    // A closed card may still exist for a while with its entity doomed, so a live Ref alone does
    // not mean that the card is open. Pruning here also keeps the list from growing.
    std::erase_if(cards, [](const Ref<ServiceCard>& card) { return !card || card->GetEntity().IsDoomed(); });
    return !cards.empty() || CardsComing() > 0;
}

ServiceCard::Coming::Coming() {
    ++CardsComing();
}

ServiceCard::Coming::~Coming() {
    --CardsComing();
}

// The path must match the entity names given in Open. AddInput, AddButton and SetOnFaceTapped use
// the result without a check, so renaming either entity breaks them.
Entity* ServiceCard::Card() const {
    return GetEntity().Find("Card/Face");
}

void ServiceCard::SetBody(const std::string& body) {
    if (_body) _body->SetText(body);
}

InputField& ServiceCard::AddInput(const std::string& placeholder) {
    Entity& box = Rect("Input", *Card(), {0.5f, 0}, {0.5f, 0}, {0, 150.0f}, {420.0f, 56.0f});
    box.AddComponent<Image>().SetColor(FieldFace);
    InputField& field = box.AddComponent<InputField>();
    Text& text = Label(Rect("Text", box, {0, 0}, {1, 1}, {0, 0}, {-24.0f, 0}), "", 22.0f, false, TextAlign::Left);
    field.SetTextComponent(Ref<Text>(&text));
    Text& hint = Label(Rect("Placeholder", box, {0, 0}, {1, 1}, {0, 0}, {-24.0f, 0}), placeholder, 22.0f, false,
                       TextAlign::Left);
    TextStyle faint = hint.Style();
    // The placeholder is the ink colour at 45 percent opacity, to tell it from typed text.
    faint.Color = Color(Ink.r, Ink.g, Ink.b, 0.45f);
    hint.SetStyle(faint);
    field.SetPlaceholder(Ref<Graphic>(&hint));
    field.SetCharacterLimit(32);
    _hasInput = true;
    return field;
}

void ServiceCard::AddButton(const std::string& label, std::function<void()> onPress) {
    constexpr float Width = 220.0f;
    constexpr float Gap = 24.0f;
    // Positions run leftwards from a margin of 32 at the right edge: the first button is centred
    // at 360 - 32 - 110 = 218, the second at 218 - 244 = -26. A third would be centred at -270 and
    // reach -380, beyond the face's edge at -360, so the row holds two.
    float x = CardSize.x / 2.0f - 32.0f - Width / 2.0f - static_cast<float>(_buttons) * (Width + Gap);
    Entity& entity = Rect("Button", *Card(), {0.5f, 0}, {0.5f, 0}, {x, 56.0f}, {Width, 64.0f});
    entity.SetName(label);
    Image& image = entity.AddComponent<Image>();
    // Only the first button gets the highlighted colour, which marks it as the main choice.
    image.SetColor(_buttons == 0 ? ButtonFace : Edge);
    Button& button = entity.AddComponent<Button>();
    button.SetTargetGraphic(Ref<Graphic>(&image));
    Label(Rect("Label", entity, {0, 0}, {1, 1}, {0, 0}, {0, 0}), label, 24.0f, true, TextAlign::Center);
    // An empty callback is allowed and makes the button do nothing. A press does not close the
    // card by itself; the callback has to call Close.
    button.OnClick.Add(this, [callback = std::move(onPress)] {
        if (callback) callback();
    });
    ++_buttons;
}

void ServiceCard::SetOnFaceTapped(std::function<void()> onTapped) {
    Entity* face = Card();
    Button& button = face->AddComponent<Button>();
    button.SetTargetGraphic({});
    button.OnClick.Add(this, [callback = std::move(onTapped)] {
        if (callback) callback();
    });
}

void ServiceCard::Close() {
    Runtime::Destroy(GetEntity());
}

} // namespace engine::services

ENGINE_REGISTER(engine::services::ServiceCard);
