#include "app/Plugins/Database/Scripts/CloudConnection.h"

#include "app/Plugins/Database/Scripts/CloudClients.h"
#include "cloud/Auth/Auth.h"
#include "cloud/Database/Database.h"
#include "cloud/Database/Sqlite/SqliteBackend.h"
#include "cloud/Mail/Mail.h"
#include "cloud/Storage/Storage.h"
#include "engine/Platform/DataFolder.h"

namespace Sprout {

namespace {
constexpr const char* SqlitePrefix = "sqlite:";
}

std::string CloudConnection::EmbeddedPath(const std::string& database)
{
    std::string path = database.rfind(SqlitePrefix, 0) == 0 ? database.substr(std::string(SqlitePrefix).size()) : database;
    return path.empty() ? Engine::DataFolder::Path() + "/" + DefaultDatabaseFile : path;
}

std::unique_ptr<CloudConnection> CloudConnection::Open(const std::string& database, std::string& error)
{
    if (database.find("://") != std::string::npos) {
        error = "Only the embedded database is known to this build: give --database a file path (or sqlite:PATH)";
        return nullptr;
    }
    std::unique_ptr<CloudConnection> connection(new CloudConnection());
    const std::string folder = Engine::DataFolder::Path();
    connection->_backend = std::make_shared<Cloud::SqliteBackend>(Cloud::SqliteSettings{EmbeddedPath(database)});
    connection->_database = std::make_unique<Cloud::Database>(connection->_backend);
    connection->_mail = std::make_shared<Cloud::Mail>(Cloud::MailSettings{folder + "/outbox"});
    Cloud::AuthSettings accounts;
    accounts.SessionFolder = folder;
    connection->_auth = std::make_unique<Cloud::Auth>(connection->_backend, connection->_mail, accounts);
    connection->_storage = std::make_unique<Cloud::Storage>(folder + "/storage");
    CloudClients::Set(connection->_database.get(), connection->_auth.get(), connection->_storage.get());
    return connection;
}

CloudConnection::~CloudConnection()
{
    CloudClients::Clear();
    _auth.reset();
    _database.reset();
}

} // namespace Sprout
