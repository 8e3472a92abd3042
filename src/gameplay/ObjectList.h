#pragma once
// How the game owns the objects of a level: typed lists in insertion order, and single
// owned objects (the bosses, the clock, the dying hero). Both hold their objects through
// the GameObject base, whose destructor is virtual, so each object is destroyed through
// its own class. The game can therefore step, draw and delete any list through the
// object interface; only the rules that read an object's own fields need its class.
//
// Rules walk a list by index from the first element. Removing an element closes the gap
// and the walk goes on at the same index, with the element that moved into its place;
// an element appended during a walk takes part in the rest of it:
//
//     for (std::size_t i = 0; i < list.size();) {
//         if (list[i]->bFinished) { list.Remove(i); continue; }
//         ++i;
//     }

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/GameObject.h"

template <class T>
class ObjectList {
public:
    // The list takes ownership of `object` and returns it.
    T* Append(T* object) {
        items.emplace_back(object);
        return object;
    }
    // Appends `object` and calls its Init: every object of a level but score popups and
    // hint letters is Init-ed as it joins its list.
    T* Add(T* object) {
        Append(object);
        static_cast<GameObject*>(object)->Init();
        return object;
    }

    T* operator[](std::size_t i) const { return static_cast<T*>(items[i].get()); }
    T* back() const { return static_cast<T*>(items.back().get()); }
    // The element through the object interface alone.
    GameObject* Object(std::size_t i) const { return items[i].get(); }

    std::size_t size() const { return items.size(); }
    bool empty() const { return items.empty(); }

    // Deletes element i and closes the gap.
    void Remove(std::size_t i) { items.erase(items.begin() + static_cast<std::ptrdiff_t>(i)); }
    // Deletes every element for which `done(element)` holds, keeping the order of the
    // rest.
    template <class Done>
    void RemoveIf(Done done) {
        for (std::size_t i = 0; i < items.size();) {
            if (done((*this)[i])) Remove(i);
            else ++i;
        }
    }
    // The common case: every element whose bFinished is set (read through the object
    // interface, so the element's class may be only declared here).
    void RemoveFinished() {
        for (std::size_t i = 0; i < items.size();) {
            if (items[i]->bFinished) Remove(i);
            else ++i;
        }
    }
    // Deletes every object, first to last, then empties the list.
    void Clear() {
        for (auto& item : items) item.reset();
        items.clear();
    }

    // Update, or the current pass of Draw, of every element in list order; the list may
    // grow meanwhile.
    void UpdateEach() const {
        for (std::size_t i = 0; i < items.size(); ++i) items[i]->Update();
    }
    void DrawEach() const {
        for (std::size_t i = 0; i < items.size(); ++i) items[i]->Draw();
    }

private:
    std::vector<std::unique_ptr<GameObject>> items;
};

// One owned object of its class, or none.
template <class T>
class OwnedObject {
public:
    // Deletes the object held, if any, and takes ownership of `created`.
    OwnedObject& operator=(T* created) {
        object.reset(created);
        return *this;
    }

    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    T* get() const { return static_cast<T*>(object.get()); }
    explicit operator bool() const { return object != nullptr; }
    // The object through the object interface alone, or null.
    GameObject* Object() const { return object.get(); }

    // Deletes the object held, if any; none afterwards.
    void Delete() { object.reset(); }

    // Its Update, or the current pass of its Draw, when there is one.
    void UpdateIfPresent() const {
        if (object) object->Update();
    }
    void DrawIfPresent() const {
        if (object) object->Draw();
    }

private:
    std::unique_ptr<GameObject> object;
};
