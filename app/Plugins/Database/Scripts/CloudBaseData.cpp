/*
 * Builds a record's reference on demand: a top-level record asks CloudSaver, while a nested one
 * goes through CloudReference of its parent, and so up the chain.
 */
#include "app/Plugins/Database/Scripts/CloudBaseData.h"

#include "app/Plugins/Database/Scripts/CloudSaver.h"
#include "cloud/Database/CollectionReference.h"
#include "engine/Core/Log.h"

namespace Sprout {

Cloud::DocumentReference CloudBaseData::TopLevelReference(const char* collection) const
{
    return CloudSaver::TopLevelDocument(collection, ID);
}

Cloud::DocumentReference CloudBaseData::ChildReference(const char* collection) const
{
    std::shared_ptr<CloudBaseData> parent = CloudParentData.lock();
    if (!parent) {
        Engine::Log::Error("The record " + std::string(collection) + "/" + ID + " has no parent record");
        return {};
    }
    Cloud::DocumentReference parentReference = parent->CloudReference();
    // An invalid parent reference is returned as it is, so a break higher up reaches the caller as
    // an invalid reference.
    if (!parentReference.IsValid())
        return parentReference;
    return parentReference.Collection(collection).Document(ID);
}

} // namespace Sprout
