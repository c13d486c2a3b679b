#pragma once
// Wraps a handler so that a failure it raises is reported by the application
// instead of unwinding into Qt (Debian's Qt libraries are built without
// exception support). Use at every place where Qt calls our code:
//   connect(button, &QAbstractButton::clicked, this, Guarded([this] { Click(); }));

#include <exception>
#include <utility>

#include "ui/app/application.h"

template <class F> auto Guarded(F handler)
{
    return [handler = std::move(handler)](auto&&...) mutable {
        try {
            handler();
        } catch (...) {
            if (auto* app = Application::instance()) {
                app->handleFailure(std::current_exception());
            }
        }
    };
}
