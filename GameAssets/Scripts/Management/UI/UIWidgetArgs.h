#pragma once

// Base of the argument records handed to screens; each screen casts to the record of its own kind.
class UIWidgetArgs {
public:
    virtual ~UIWidgetArgs() = default;
};
