// Prints what mdb-reader sees in a Jet database as JSON: the header's
// creation date and password, and for each user table its columns (name,
// type, size) and every row.
import MDBReader from "mdb-reader";
import { readFileSync } from "node:fs";

const reader = new MDBReader(readFileSync(process.argv[2]));
const tables = {};
for (const name of reader.getTableNames()) {
  const table = reader.getTable(name);
  tables[name] = {
    rowCount: table.rowCount,
    columns: table.getColumns().map(({ name, type, size }) => ({ name, type, size })),
    rows: table.getData(),
  };
}
process.stdout.write(JSON.stringify({
  creationDate: reader.getCreationDate(),
  password: reader.getPassword(),
  tables,
}));
