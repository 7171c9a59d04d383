/*
 * Opens the database, accounts and file store of a run and publishes them through CloudClients.
 * Nothing is published until the store has opened, and the destructor withdraws the pointers
 * before their objects go.
 */
#include "app/Plugins/Database/Scripts/CloudConnection.h"

#include "app/Plugins/Database/Scripts/CloudClients.h"
#include "cloud/Mail/Mail.h"
#include "cloud/Storage/Storage.h"
#include "engine/Platform/DataFolder.h"

namespace Sprout {

namespace {
constexpr const char* SqlitePrefix = "sqlite:";
}

std::string CloudConnection::EmbeddedPath(const std::string& database)
{
    // rfind from position 0 matches the prefix only at the start: "sqlite:a.db" and "a.db" both
    // give "a.db", while "sqlite:" and "" leave nothing and take the default file.
    std::string path = database.rfind(SqlitePrefix, 0) == 0 ? database.substr(std::string(SqlitePrefix).size()) : database;
    return path.empty() ? Engine::DataFolder::Path() + "/" + DefaultDatabaseFile : path;
}

std::unique_ptr<CloudConnection> CloudConnection::Open(const std::string& database, std::string& error)
{
    const std::string folder = Engine::DataFolder::Path();
    Cloud::AuthSettings accounts;
    accounts.SessionFolder = folder;
    const bool server = database.find("://") != std::string::npos;
    auto store = Cloud::CloudStore::Open(server ? database : std::string(SqlitePrefix) + EmbeddedPath(database),
                                         std::make_shared<Cloud::Mail>(Cloud::MailSettings{folder + "/outbox"}),
                                         accounts);
    if (!store.Ok()) {
        error = store.Error();
        return nullptr;
    }
    // The constructor is private, so make_unique could not call it.
    std::unique_ptr<CloudConnection> connection(new CloudConnection());
    connection->_store = std::move(store.Result());
    connection->_storage = std::make_unique<Cloud::Storage>(folder + "/storage");
    CloudClients::Set(connection->_store.Documents.get(), connection->_store.Accounts.get(),
                      connection->_storage.get());
    return connection;
}

CloudConnection::~CloudConnection()
{
    // Services must find null rather than a destroyed client, so this comes first; the accounts
    // are then released before the documents.
    CloudClients::Clear();
    _store.Accounts.reset();
    _store.Documents.reset();
}

} // namespace Sprout
