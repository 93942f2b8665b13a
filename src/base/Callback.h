/// Callbacks that are bound to an owner and fall silent when it goes, so that no handler outlives what it refers to.
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace ironshoal {

/// Anything that callbacks can be bound to: derive from it, or hold one as a member to end a group of them early.
class Owner {
public:
    Owner() = default;
    // Callbacks refer to one object, so a copy starts without any.
    Owner(const Owner&) {}
    Owner& operator=(const Owner&) { return *this; }

    /// Silences every callback bound so far; later ones work as usual.
    void dropCallbacks() { life_.reset(); }

    std::weak_ptr<const bool> lifetime() const;

protected:
    ~Owner() = default;

private:
    mutable std::shared_ptr<const bool> life_;
};

/// An owner that is nothing else: a member that scopes some of an object's callbacks, or a local one in a test.
class Scope final : public Owner {};

/// What `handler` returns; it converts to any `Callback` that its function fits.
template <class Function>
struct Handler {
    std::weak_ptr<const bool> life;
    Function function;
};

/// Binds a function to an owner. The function may capture the owner's `this`, but never a `Ref` to it.
template <class Function>
requires(!std::is_member_function_pointer_v<Function>) Handler<Function> handler(const Owner* owner,
                                                                                 Function function) {
    return {owner->lifetime(), std::move(function)};
}

/// Binds a method to its object.
template <std::derived_from<Owner> T, class Method>
requires std::is_member_function_pointer_v<Method>
auto handler(T* owner, Method method) {
    return handler(owner, [owner, method]<class... Args>(Args&&... args) -> std::invoke_result_t<Method, T*, Args...> {
        return (owner->*method)(std::forward<Args>(args)...);
    });
}

template <class Signature = void()>
class Callback;

/// A stored handler. Calling one that is empty or whose owner has gone does nothing and yields a default value.
/// The function takes either all the arguments or none.
template <class Result, class... Args>
class Callback<Result(Args...)> {
public:
    Callback() = default;

    template <class Function>
    requires std::invocable<Function&, Args...> || std::invocable<Function&> Callback(Handler<Function> bound)
        : life_(std::move(bound.life)) {
        if constexpr (std::invocable<Function&, Args...>) {
            function_ = std::make_shared<Stored>(std::move(bound.function));
        } else {
            function_ = std::make_shared<Stored>(
                [function = std::move(bound.function)](Args...) mutable { return function(); });
        }
    }

    explicit operator bool() const { return !life_.expired(); }

    Result operator()(Args... args) const {
        if (life_.expired()) {
            return Result();
        }
        // The handler may replace or destroy this very callback.
        const auto running = function_;
        return (*running)(std::forward<Args>(args)...);
    }

private:
    using Stored = std::function<Result(Args...)>;

    std::weak_ptr<const bool> life_;
    std::shared_ptr<Stored> function_;
};

} // namespace ironshoal
