-- The Sprout schema of a PostgreSQL database, installed by the database's owner on its first
-- connection. Everything lives in the schema "sprout".
CREATE SCHEMA sprout;

CREATE TABLE sprout.meta (
    schema_version integer NOT NULL,
    -- Changes up to this sequence number were pruned from the log.
    pruned_through bigint NOT NULL DEFAULT 0
);
INSERT INTO sprout.meta(schema_version) VALUES (1);

-- Every document, its fields in the client's canonical binary form. The scope is the first two
-- segments of the path ("classrooms/ABCDE", "teachers/uid"): what access is granted by.
CREATE TABLE sprout.documents (
    path text COLLATE "C" PRIMARY KEY,
    parent text COLLATE "C" NOT NULL,
    id text COLLATE "C" NOT NULL,
    data bytea NOT NULL,
    scope text COLLATE "C" GENERATED ALWAYS AS (split_part(path, '/', 1) || '/' || split_part(path, '/', 2)) STORED
);
CREATE INDEX documents_by_parent ON sprout.documents(parent, id);

-- One row per top-level field, so that equality and order on any field use an index. rank orders
-- the value types (null, bool, number, timestamp, string, array, map); the value is in the column
-- of its kind. Long strings are indexed by their start.
CREATE TABLE sprout.document_fields (
    path text COLLATE "C" NOT NULL REFERENCES sprout.documents(path) ON DELETE CASCADE,
    parent text COLLATE "C" NOT NULL,
    name text COLLATE "C" NOT NULL,
    rank smallint NOT NULL,
    number numeric,
    string text COLLATE "C",
    bytes bytea,
    scope text COLLATE "C" GENERATED ALWAYS AS (split_part(path, '/', 1) || '/' || split_part(path, '/', 2)) STORED,
    PRIMARY KEY (path, name)
);
CREATE INDEX document_fields_by_value ON sprout.document_fields(parent, name, rank, number, left(string, 256));

-- Every committed change, so that listeners on every device find what to refresh.
CREATE TABLE sprout.changes (
    seq bigint PRIMARY KEY,
    path text COLLATE "C" NOT NULL,
    scope text COLLATE "C" GENERATED ALWAYS AS (split_part(path, '/', 1) || '/' || split_part(path, '/', 2)) STORED
);
CREATE SEQUENCE sprout.change_numbers;

-- Logs a document's change and tells the listening devices, in the writer's transaction. The lock
-- makes writers number and commit their changes in one order, so a reader that has seen change n
-- has seen every change before it.
CREATE FUNCTION sprout.log_change() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, sprout AS $$
DECLARE
    number bigint;
BEGIN
    PERFORM pg_advisory_xact_lock(1936748661);
    number := nextval('sprout.change_numbers');
    INSERT INTO sprout.changes(seq, path) VALUES (number, CASE WHEN TG_OP = 'DELETE' THEN OLD.path ELSE NEW.path END);
    IF number % 1000 = 0 THEN
        DELETE FROM sprout.changes WHERE seq <= number - 10000;
        UPDATE sprout.meta SET pruned_through = greatest(pruned_through, number - 10000);
    END IF;
    PERFORM pg_notify('sprout_changes', '');
    RETURN NULL;
END $$;
CREATE TRIGGER documents_changed AFTER INSERT OR UPDATE OR DELETE ON sprout.documents
    FOR EACH ROW EXECUTE FUNCTION sprout.log_change();

CREATE FUNCTION sprout.pruned_through() RETURNS bigint
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, sprout AS $$
    SELECT pruned_through FROM sprout.meta
$$;
