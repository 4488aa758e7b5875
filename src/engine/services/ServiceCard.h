#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class InputField;
class Text;
} // namespace engine

namespace engine::services {

/// The screen of a local service (a sign-in, an ad, a consent question): a card in front of everything, over a
/// dimmed backdrop that keeps touches from the game, with a title, a text, an optional line to type in and a row of
/// buttons. It says of itself that it is local. It survives scene changes and is gone once closed. Like the
/// platform's own screen it stands for, it keeps the back key from the game too (see AnyOpen).
class ServiceCard : public Component {
public:
    static void Describe(Type<ServiceCard>& type);

    static ServiceCard& Open(const std::string& title, const std::string& body);
    // Whether a card is in front of the game now, or about to be; the game's back-key handlers leave the key alone
    // meanwhile.
    static bool AnyOpen();

    /// Held by a service from the call that asks for its card until the card opens, or is known not to: a key
    /// pressed in between would otherwise reach the page that asked, which may close before its card comes.
    class Coming {
    public:
        Coming();
        ~Coming();
        Coming(const Coming&) = delete;
        Coming& operator=(const Coming&) = delete;
    };

    void SetBody(const std::string& body);
    InputField& AddInput(const std::string& placeholder);
    // Buttons stand in a row in the order they are added; the first added is the rightmost, the main choice.
    void AddButton(const std::string& label, std::function<void()> onPress);
    // A tap on the card's own face, away from its buttons.
    void SetOnFaceTapped(std::function<void()> onTapped);
    void Close();

private:
    Entity* Card() const;
    Ref<Text> _body;
    int _buttons = 0;
    bool _hasInput = false;
};

} // namespace engine::services
