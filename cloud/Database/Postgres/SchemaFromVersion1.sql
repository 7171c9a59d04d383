-- Changes the tables of a version-1 Sprout database for version 2, in the owner's transaction; the
-- tables added in version 2, the rules of Schema.sql and the new version number follow.
DROP FUNCTION sprout.sign_up(text, text, text, text);
DROP FUNCTION sprout.claim_classroom(text);
DROP TABLE sprout.failed_joins;

-- Parents and ids are derived from the paths from now on (their indexes go with the columns).
ALTER TABLE sprout.document_fields DROP COLUMN parent;
ALTER TABLE sprout.documents DROP COLUMN parent, DROP COLUMN id;
ALTER TABLE sprout.documents
    ADD CONSTRAINT documents_path_check CHECK (path ~ '^[^/]+/[^/]+(/[^/]+/[^/]+)*$'),
    ADD COLUMN parent text COLLATE "C" GENERATED ALWAYS AS (left(path, length(path) - strpos(reverse(path), '/'))) STORED,
    ADD COLUMN id text COLLATE "C" GENERATED ALWAYS AS (right(path, strpos(reverse(path), '/') - 1)) STORED;
ALTER TABLE sprout.document_fields
    ADD COLUMN parent text COLLATE "C" GENERATED ALWAYS AS (left(path, length(path) - strpos(reverse(path), '/'))) STORED;
CREATE INDEX documents_by_parent ON sprout.documents(parent, id);
CREATE INDEX document_fields_by_value ON sprout.document_fields(parent, name, rank, number, left(string, 256));

-- A classroom whose teacher's account is gone belongs to nobody any more.
DELETE FROM sprout.classroom_owners WHERE user_id NOT IN (SELECT user_id FROM sprout.teachers);
ALTER TABLE sprout.classroom_owners
    ADD FOREIGN KEY (user_id) REFERENCES sprout.teachers(user_id) ON DELETE CASCADE;

