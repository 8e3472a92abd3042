#pragma once
// A long-lived object of the program that exists from before the entry function runs
// until after it returns. The program builds all of them in one fixed order and
// destroys them in reverse (see app/Singletons.h); tests build them the same way.

#include <optional>

template <class T>
class Singleton {
public:
    T* operator->() { return &object.value(); }
    T& operator*() { return object.value(); }
    explicit operator bool() const { return object.has_value(); }

    void Create() { object.emplace(); }
    void Destroy() { object.reset(); }

private:
    std::optional<T> object;
};
