/*
 * Stores the key and id of the latest start and counts starts; the comparison is false until the
 * first one.
 */
#include "engine/sdk/LocalAttributionSdk.h"

namespace engine {

void LocalAttributionSdk::Initialize(const std::string& key, const std::string& id) {
    developerKey = key;
    appId = id;
    ++initializeCount;
}

bool LocalAttributionSdk::WasInitializedWith(const std::string& key, const std::string& id) const {
    return initializeCount > 0 && developerKey == key && appId == id;
}

}  // namespace engine
