#pragma once
// Wraps a handler so that a failure it raises is reported by the application
// instead of unwinding into Qt (Debian's Qt libraries are built without
// exception support). Use at every place where Qt calls our code:
//   connect(button, &QAbstractButton::clicked, this, guarded([this] { Click(); }));

#include <exception>
#include <type_traits>
#include <utility>

#include "ui/app/application.h"

template <class F> auto guarded(F handler)
{
    return [handler = std::move(handler)](auto&&... args) mutable {
        try {
            // A handler that takes the signal's arguments gets them.
            if constexpr (std::is_invocable_v<F&, decltype(args)...>)
                handler(std::forward<decltype(args)>(args)...);
            else
                handler();
        } catch (...) {
            if (auto* app = Application::instance()) {
                app->handleFailure(std::current_exception());
            }
        }
    };
}
