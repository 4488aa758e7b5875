#pragma once

#include "engine/ui/PersistentCall.h"
#include "engine/ui/Selectable.h"

namespace engine {

/// A control that does something when tapped: OnClick for code, onClick calls for content.
class Button : public Selectable, public IPointerClickHandler {
public:
    static void Describe(Type<Button>& type);

    Event<> OnClick;
    PersistentCallList& ContentCalls() { return _onClick; }

    // What a tap does; also callable from code and content.
    void Press();
    void OnPointerClick(PointerEventData& data) override;

private:
    PersistentCallList _onClick;
};

} // namespace engine
