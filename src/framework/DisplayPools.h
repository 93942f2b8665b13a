/// Nodes that are parked by key between uses, so that long lists need not build their rows anew.
#pragma once

#include "base/Service.h"
#include "engine/Node.h"

#include <map>

namespace ironshoal {

class DisplayPools : public Service<DisplayPools> {
public:
    /// Takes the node out of its parent, if it has one, and keeps it.
    void addPool(const std::string& key, const Ref<Node>& node) {
        node->detach();
        pools_.emplace(key, node);
    }

    /// Takes a node out of the pool; null when that is empty.
    template <class T = Node>
    Ref<T> getPool(const std::string& key) {
        const auto entry = pools_.extract(key);
        return entry ? std::dynamic_pointer_cast<T>(entry.mapped()) : nullptr;
    }

    void removePool(const std::string& key) { pools_.erase(key); }
    void clearPool() { pools_.clear(); }

private:
    std::multimap<std::string, Ref<Node>> pools_;
};

} // namespace ironshoal
