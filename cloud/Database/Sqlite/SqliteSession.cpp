#include "cloud/Database/Sqlite/SqliteSession.h"

#include <functional>
#include <initializer_list>
#include <optional>
#include <unordered_map>

#include <QByteArray>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "cloud/Database/Sqlite/SqliteConnection.h"
#include "cloud/Database/ValueCodec.h"
#include "engine/Core/Log.h"

namespace Cloud {

namespace {

// How many changes the log keeps: a client further behind re-reads all its listeners.
constexpr qint64 KeptChanges = 10000;
constexpr qint64 PruneEvery = 1000;

const char* const SelectDocument = "SELECT data FROM documents WHERE path = ?";
const char* const UpsertDocument =
    "INSERT INTO documents(path, parent, id, data) VALUES(?, ?, ?, ?)"
    " ON CONFLICT(path) DO UPDATE SET data = excluded.data";
const char* const RemoveDocument = "DELETE FROM documents WHERE path = ?";
const char* const RemoveFields = "DELETE FROM document_fields WHERE path = ?";
const char* const RemoveField = "DELETE FROM document_fields WHERE path = ? AND name = ?";
const char* const InsertField = "INSERT INTO document_fields(path, parent, name, rank, value) VALUES(?, ?, ?, ?, ?)";
const char* const InsertChange = "INSERT INTO changes(path) VALUES(?)";
const char* const PruneChanges = "DELETE FROM changes WHERE seq <= ?";
const char* const LatestChange = "SELECT COALESCE(MAX(seq), 0) FROM changes";
const char* const ChangesAfter = "SELECT seq, path FROM changes WHERE seq > ? ORDER BY seq";

// Queries by shape. Documents without the ordering field have a null rank and come first when
// ascending; ties are broken by id.
const char* const ListAll = "SELECT id, data FROM documents WHERE parent = ? ORDER BY id";
const char* const ListEqual =
    "SELECT d.id, d.data FROM document_fields f JOIN documents d ON d.path = f.path"
    " WHERE f.parent = ? AND f.name = ? AND f.rank = ? AND f.value IS ? ORDER BY d.id";
const char* const ListOrderedAscending =
    "SELECT d.id, d.data FROM documents d"
    " LEFT JOIN document_fields o ON o.path = d.path AND o.name = ?"
    " WHERE d.parent = ? ORDER BY o.rank, o.value, d.id";
const char* const ListOrderedDescending =
    "SELECT d.id, d.data FROM documents d"
    " LEFT JOIN document_fields o ON o.path = d.path AND o.name = ?"
    " WHERE d.parent = ? ORDER BY o.rank DESC, o.value DESC, d.id DESC";
const char* const ListEqualOrderedAscending =
    "SELECT d.id, d.data FROM document_fields f JOIN documents d ON d.path = f.path"
    " LEFT JOIN document_fields o ON o.path = d.path AND o.name = ?"
    " WHERE f.parent = ? AND f.name = ? AND f.rank = ? AND f.value IS ? ORDER BY o.rank, o.value, d.id";
const char* const ListEqualOrderedDescending =
    "SELECT d.id, d.data FROM document_fields f JOIN documents d ON d.path = f.path"
    " LEFT JOIN document_fields o ON o.path = d.path AND o.name = ?"
    " WHERE f.parent = ? AND f.name = ? AND f.rank = ? AND f.value IS ?"
    " ORDER BY o.rank DESC, o.value DESC, d.id DESC";

QString Q(const std::string& text) { return QString::fromStdString(text); }

QByteArray Bytes(const std::string& bytes) { return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())); }

std::string ParentOf(const std::string& path) { return path.substr(0, path.rfind('/')); }
std::string IdOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// The indexed form of a field value: its type's rank, then a value SQLite orders within the rank.
struct IndexKey {
    int rank;
    QVariant value;
};

IndexKey KeyOf(const Value& value)
{
    switch (value.Type()) {
    case ValueType::Bool: return {1, QVariant(*value.AsBool() ? 1 : 0)};
    case ValueType::Integer: return {2, QVariant(static_cast<qlonglong>(*value.AsInteger()))};
    case ValueType::Double: return {2, QVariant(*value.AsDouble())};
    case ValueType::Timestamp: return {3, QVariant(static_cast<qlonglong>(value.AsTimestamp()->Microseconds()))};
    case ValueType::String: return {4, QVariant(Q(*value.AsString()))};
    case ValueType::Array: return {5, QVariant(Bytes(ValueCodec::Encode(value)))};
    case ValueType::Map: return {6, QVariant(Bytes(ValueCodec::Encode(value)))};
    case ValueType::Null:
    case ValueType::FieldDelete: break;
    }
    return {0, QVariant()};
}

} // namespace

struct SqliteSession::Impl {
    std::unique_ptr<SqliteConnection> connection;
    QSqlDatabase database;
    std::unordered_map<const char*, std::unique_ptr<QSqlQuery>> statements;

    // A statement that failed in any way is dropped, not kept: the next use prepares it afresh
    // instead of running one the driver may have left in a broken state.
    template <class T>
    Outcome<T> Drop(const char* sql, const QSqlQuery& statement)
    {
        std::string error = statement.lastError().text().toStdString();
        statements.erase(sql);
        return Outcome<T>::Failure(std::move(error));
    }

    // Runs one statement of the fixed set above with bound parameters. The query stays readable
    // until the next use of the same statement; Release ends it.
    Outcome<QSqlQuery*> Run(const char* sql, std::initializer_list<QVariant> parameters)
    {
        auto& statement = statements[sql];
        if (!statement) {
            statement = std::make_unique<QSqlQuery>(database);
            statement->setForwardOnly(true);
            if (!statement->prepare(sql))
                return Drop<QSqlQuery*>(sql, *statement);
        }
        int position = 0;
        for (const QVariant& parameter : parameters)
            statement->bindValue(position++, parameter);
        if (!statement->exec())
            return Drop<QSqlQuery*>(sql, *statement);
        return Outcome<QSqlQuery*>::Success(statement.get());
    }

    // Ends a read: a row that could not be stepped to is an error, never the end of the rows.
    Outcome<void> Release(const char* sql, QSqlQuery& query)
    {
        if (query.lastError().isValid())
            return Drop<void>(sql, query);
        query.finish();
        return Outcome<void>::Success();
    }

    Outcome<void> Do(const char* sql, std::initializer_list<QVariant> parameters)
    {
        Outcome<QSqlQuery*> query = Run(sql, parameters);
        if (!query.Ok())
            return Outcome<void>::Failure(query.Error());
        query.Result()->finish();
        return Outcome<void>::Success();
    }

    // Runs a reading statement and hands each row to onRow, which may end the read with an error.
    Outcome<void> ForEachRow(const char* sql, std::initializer_list<QVariant> parameters,
                             const std::function<Outcome<void>(const QSqlQuery&)>& onRow)
    {
        Outcome<QSqlQuery*> run = Run(sql, parameters);
        if (!run.Ok())
            return Outcome<void>::Failure(run.Error());
        QSqlQuery& query = *run.Result();
        while (query.next()) {
            if (Outcome<void> row = onRow(query); !row.Ok()) {
                query.finish();
                return row;
            }
        }
        return Release(sql, query);
    }

    // The stored bytes of a document; none when it is absent.
    Outcome<std::optional<QByteArray>> ReadBytes(const std::string& path)
    {
        std::optional<QByteArray> bytes;
        Outcome<void> read = ForEachRow(SelectDocument, {Q(path)}, [&](const QSqlQuery& row) {
            bytes = row.value(0).toByteArray();
            return Outcome<void>::Success();
        });
        if (!read.Ok())
            return Outcome<std::optional<QByteArray>>::Failure(read.Error());
        return Outcome<std::optional<QByteArray>>::Success(std::move(bytes));
    }

    Outcome<void> ExecPlain(const char* sql)
    {
        QSqlQuery query(database);
        if (query.exec(sql))
            return Outcome<void>::Success();
        return Outcome<void>::Failure(query.lastError().text().toStdString());
    }

    // One write: the body runs inside an immediate transaction and answers whether it changed the
    // document; a change is logged and committed, anything else rolled back.
    Outcome<void> Write(const std::string& path, const std::function<Outcome<bool>()>& body)
    {
        if (Outcome<void> begun = ExecPlain("BEGIN IMMEDIATE"); !begun.Ok())
            return Outcome<void>::Failure("Cannot write " + path + ": " + begun.Error());
        Outcome<bool> changed = body();
        Outcome<void> logged = Outcome<void>::Success();
        if (changed.Ok() && changed.Result()) {
            Outcome<QSqlQuery*> change = Run(InsertChange, {Q(path)});
            if (change.Ok()) {
                const qint64 sequence = change.Result()->lastInsertId().toLongLong();
                change.Result()->finish();
                if (sequence % PruneEvery == 0)
                    logged = Do(PruneChanges, {QVariant(sequence - KeptChanges)});
            } else {
                logged = Outcome<void>::Failure(change.Error());
            }
            if (logged.Ok())
                logged = ExecPlain("COMMIT");
        }
        if (!changed.Ok() || !changed.Result() || !logged.Ok()) {
            if (Outcome<void> undone = ExecPlain("ROLLBACK"); !undone.Ok())
                Engine::Log::Warning("Cannot roll back a write of " + path + ": " + undone.Error());
        }
        if (!changed.Ok())
            return Outcome<void>::Failure(changed.Error());
        if (!logged.Ok())
            return Outcome<void>::Failure("Cannot write " + path + ": " + logged.Error());
        return Outcome<void>::Success();
    }

    Outcome<void> WriteFieldRow(const std::string& path, const std::string& parent, const std::string& name,
                                const Value& value)
    {
        const IndexKey key = KeyOf(value);
        return Do(InsertField, {Q(path), Q(parent), Q(name), QVariant(key.rank), key.value});
    }

    // Writes the document's bytes and replaces its index rows by those of the fields (all of them,
    // or only `onlyField`).
    Outcome<void> Put(const std::string& path, const Map& fields, const std::string& bytes,
                      const std::string* onlyField)
    {
        if (std::string error = ValueCodec::CheckSize(bytes); !error.empty())
            return Outcome<void>::Failure(error);
        const std::string parent = ParentOf(path);
        Outcome<void> step = Do(UpsertDocument, {Q(path), Q(parent), Q(IdOf(path)), QVariant(Bytes(bytes))});
        if (step.Ok())
            step = onlyField ? Do(RemoveField, {Q(path), Q(*onlyField)}) : Do(RemoveFields, {Q(path)});
        for (auto it = fields.begin(); step.Ok() && it != fields.end(); ++it) {
            if (!onlyField || it->first == *onlyField)
                step = WriteFieldRow(path, parent, it->first, it->second);
        }
        return step;
    }

    // Stores the whole document; false when it already held exactly these fields.
    Outcome<bool> Store(const std::string& path, const Map& fields, bool mustBeAbsent)
    {
        Outcome<std::optional<QByteArray>> old = ReadBytes(path);
        if (!old.Ok())
            return Outcome<bool>::Failure("Cannot write " + path + ": " + old.Error());
        if (old.Result() && mustBeAbsent)
            return Outcome<bool>::Failure("The document " + path + " already exists");
        const std::string bytes = ValueCodec::Encode(fields);
        if (old.Result() && *old.Result() == Bytes(bytes))
            return Outcome<bool>::Success(false);
        if (Outcome<void> put = Put(path, fields, bytes, nullptr); !put.Ok())
            return Outcome<bool>::Failure("Cannot write " + path + ": " + put.Error());
        return Outcome<bool>::Success(true);
    }

    Outcome<bool> Update(const std::string& path, const std::string& field, const Value& value)
    {
        Outcome<std::optional<QByteArray>> old = ReadBytes(path);
        if (!old.Ok())
            return Outcome<bool>::Failure("Cannot update " + path + ": " + old.Error());
        if (!old.Result())
            return Outcome<bool>::Failure("No document to update: " + path);
        const QByteArray& stored = *old.Result();
        Outcome<Map> decoded = ValueCodec::DecodeFields(std::string_view(stored.constData(), stored.size()));
        if (!decoded.Ok())
            return Outcome<bool>::Failure("The document " + path + " is damaged and cannot be updated");
        Map& fields = decoded.Result();
        if (value.IsFieldDelete()) {
            if (fields.erase(field) == 0)
                return Outcome<bool>::Success(false);
        } else {
            auto existing = fields.find(field);
            if (existing != fields.end() && existing->second == value)
                return Outcome<bool>::Success(false);
            fields.insert_or_assign(field, value);
        }
        if (Outcome<void> put = Put(path, fields, ValueCodec::Encode(fields), &field); !put.Ok())
            return Outcome<bool>::Failure("Cannot update " + path + ": " + put.Error());
        return Outcome<bool>::Success(true);
    }

    Outcome<bool> Remove(const std::string& path)
    {
        Outcome<QSqlQuery*> query = Run(RemoveDocument, {Q(path)});
        if (!query.Ok())
            return Outcome<bool>::Failure("Cannot delete " + path + ": " + query.Error());
        const bool removed = query.Result()->numRowsAffected() > 0;
        query.Result()->finish();
        if (removed) {
            if (Outcome<void> fields = Do(RemoveFields, {Q(path)}); !fields.Ok())
                return Outcome<bool>::Failure("Cannot delete " + path + ": " + fields.Error());
        }
        return Outcome<bool>::Success(removed);
    }
};

SqliteSession::SqliteSession(std::unique_ptr<SqliteConnection> connection) : _impl(std::make_unique<Impl>())
{
    _impl->database = QSqlDatabase::database(Q(connection->Name()), false);
    _impl->connection = std::move(connection);
}

SqliteSession::~SqliteSession()
{
    // Statements and the handle go before the connection is removed.
    _impl->statements.clear();
    _impl->database = QSqlDatabase();
}

void SqliteSession::GetDocument(const std::string& path, Completion<std::optional<Map>> done)
{
    Outcome<std::optional<QByteArray>> bytes = _impl->ReadBytes(path);
    if (!bytes.Ok())
        return done(Outcome<std::optional<Map>>::Failure("Cannot read " + path + ": " + bytes.Error()));
    if (!bytes.Result())
        return done(Outcome<std::optional<Map>>::Success(std::nullopt));
    const QByteArray& stored = *bytes.Result();
    Outcome<Map> fields = ValueCodec::DecodeFields(std::string_view(stored.constData(), stored.size()));
    if (!fields.Ok())
        return done(Outcome<std::optional<Map>>::Failure("The document " + path + " is damaged"));
    done(Outcome<std::optional<Map>>::Success(std::move(fields.Result())));
}

void SqliteSession::RunQuery(const QuerySpec& spec, Completion<std::vector<StoredDocument>> done)
{
    const bool descending = spec.Direction == SortDirection::Descending;
    const QVariant parent = Q(spec.CollectionPath);
    std::vector<StoredDocument> documents;
    auto onRow = [&](const QSqlQuery& row) {
        StoredDocument document{row.value(0).toString().toStdString(), {}};
        const QByteArray bytes = row.value(1).toByteArray();
        Outcome<Map> fields = ValueCodec::DecodeFields(std::string_view(bytes.constData(), bytes.size()));
        if (!fields.Ok())
            return Outcome<void>::Failure("The document " + spec.CollectionPath + "/" + document.Id + " is damaged");
        document.Fields = std::move(fields.Result());
        documents.push_back(std::move(document));
        return Outcome<void>::Success();
    };
    Outcome<void> read = Outcome<void>::Success();
    if (spec.FilterField) {
        const IndexKey key = KeyOf(spec.FilterValue);
        const QVariant name = Q(*spec.FilterField);
        if (spec.OrderField)
            read = _impl->ForEachRow(descending ? ListEqualOrderedDescending : ListEqualOrderedAscending,
                                     {Q(*spec.OrderField), parent, name, QVariant(key.rank), key.value}, onRow);
        else
            read = _impl->ForEachRow(ListEqual, {parent, name, QVariant(key.rank), key.value}, onRow);
    } else if (spec.OrderField) {
        read = _impl->ForEachRow(descending ? ListOrderedDescending : ListOrderedAscending,
                                 {Q(*spec.OrderField), parent}, onRow);
    } else {
        read = _impl->ForEachRow(ListAll, {parent}, onRow);
    }
    if (!read.Ok())
        return done(Outcome<std::vector<StoredDocument>>::Failure("Cannot read " + spec.CollectionPath + ": " +
                                                                  read.Error()));
    done(Outcome<std::vector<StoredDocument>>::Success(std::move(documents)));
}

void SqliteSession::SetDocument(const std::string& path, const Map& fields, Completion<void> done)
{
    done(_impl->Write(path, [&] { return _impl->Store(path, fields, false); }));
}

void SqliteSession::CreateDocument(const std::string& path, const Map& fields, Completion<void> done)
{
    done(_impl->Write(path, [&] { return _impl->Store(path, fields, true); }));
}

void SqliteSession::UpdateField(const std::string& path, const std::string& field, const Value& value,
                                Completion<void> done)
{
    done(_impl->Write(path, [&] { return _impl->Update(path, field, value); }));
}

void SqliteSession::DeleteDocument(const std::string& path, Completion<void> done)
{
    done(_impl->Write(path, [&] { return _impl->Remove(path); }));
}

Outcome<ChangeBatch> SqliteSession::ReadChanges(std::optional<std::uint64_t> after)
{
    ChangeBatch batch;
    Outcome<void> read = Outcome<void>::Success();
    if (!after) {
        read = _impl->ForEachRow(LatestChange, {}, [&](const QSqlQuery& row) {
            batch.Latest = row.value(0).toULongLong();
            return Outcome<void>::Success();
        });
    } else {
        batch.Latest = *after;
        read = _impl->ForEachRow(ChangesAfter, {QVariant(static_cast<qulonglong>(*after))}, [&](const QSqlQuery& row) {
            const std::uint64_t sequence = row.value(0).toULongLong();
            // Sequences have no gaps; one here means the log was pruned past the cursor.
            if (batch.DocumentPaths.empty() && sequence != *after + 1)
                batch.Complete = false;
            batch.Latest = sequence;
            batch.DocumentPaths.push_back(row.value(1).toString().toStdString());
            return Outcome<void>::Success();
        });
    }
    if (!read.Ok())
        return Outcome<ChangeBatch>::Failure("Cannot read the change log: " + read.Error());
    return Outcome<ChangeBatch>::Success(std::move(batch));
}

} // namespace Cloud
