/// The base of the one-of-a-kind objects that the application owns and everything else reaches by `getInstance`.
#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>

namespace ironshoal {

/// A service is reachable from its construction to its destruction and is never made on demand, so whoever owns it
/// (the application, or a test) decides how long its state lives.
template <class T>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static T& getInstance() {
        if (!current_) {
            throw std::logic_error(std::string("service is not running: ") + typeid(T).name());
        }
        return static_cast<T&>(*current_);
    }

    static bool hasInstance() { return current_ != nullptr; }

protected:
    Service() { current_ = this; }

    ~Service() {
        // A replacement may have been made before this one goes.
        if (current_ == this) {
            current_ = nullptr;
        }
    }

private:
    static inline Service* current_ = nullptr;
};

} // namespace ironshoal
