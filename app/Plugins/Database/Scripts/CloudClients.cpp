/*
 * Keeps the client pointers in static members without owning them. Set replaces all three
 * together, so a null argument drops the client held before.
 */
#include "app/Plugins/Database/Scripts/CloudClients.h"

namespace Sprout {

void CloudClients::Set(Cloud::Database* database, Cloud::Auth* auth, Cloud::Storage* storage)
{
    _database = database;
    _auth = auth;
    _storage = storage;
}

void CloudClients::Clear() { Set(nullptr, nullptr, nullptr); }

Cloud::Database* CloudClients::Database() { return _database; }
Cloud::Auth* CloudClients::Auth() { return _auth; }
Cloud::Storage* CloudClients::Storage() { return _storage; }

} // namespace Sprout
