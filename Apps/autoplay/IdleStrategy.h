#pragma once

#include "Apps/autoplay/Strategy.h"

// Never touches anything: how far the barricades and the automatic fire get on their own.
class IdleStrategy : public Strategy {
public:
    std::string_view Name() const override { return "idle"; }
    void Act(PlayContext&) override {}
};
