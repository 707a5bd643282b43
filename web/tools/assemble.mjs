// Build step of the web page, run once the module and the icons are in the page's folder:
//
//   node assemble.mjs SOURCE_DIR PAGE_DIR
//
// writes PAGE_DIR/sw.js, the service worker with the list of the page's files and a version drawn from their
// contents.
import { createHash } from 'node:crypto';
import { readFileSync, readdirSync, statSync, writeFileSync } from 'node:fs';
import { join, relative } from 'node:path';

const [sourceDir, pageDir] = process.argv.slice(2);
if (!sourceDir || !pageDir) {
  console.error('usage: node assemble.mjs SOURCE_DIR PAGE_DIR');
  process.exit(2);
}

const generated = new Set(['sw.js']);  // written here, and not part of the cached page

function filesUnder(dir) {
  return readdirSync(dir).flatMap((name) => {
    const path = join(dir, name);
    return statSync(path).isDirectory() ? filesUnder(path) : [path];
  });
}

// Replaces exactly one occurrence, so that a changed page fails the build instead of making a broken file.
function replaceOnce(text, what, by, where) {
  const at = text.indexOf(what);
  if (at < 0 || text.indexOf(what, at + what.length) >= 0) throw new Error(`${where}: expected one ${what}`);
  return text.slice(0, at) + by + text.slice(at + what.length);
}

// ---- The service worker.

function writeServiceWorker() {
  const files = filesUnder(pageDir).map((path) => relative(pageDir, path).split('\\').join('/'))
    .filter((file) => !generated.has(file)).sort();
  const hash = createHash('sha256');
  for (const file of files) hash.update(`${file}\0`).update(readFileSync(join(pageDir, file))).update('\0');
  const version = hash.digest('hex').slice(0, 16);
  let worker = readFileSync(join(sourceDir, 'sw.js'), 'utf8');
  worker = replaceOnce(worker, 'const pageFiles = [];', `const pageFiles = ${JSON.stringify(files)};`, 'sw.js');
  worker = replaceOnce(worker, "const version = 'unbuilt';", `const version = '${version}';`, 'sw.js');
  writeFileSync(join(pageDir, 'sw.js'), worker);
  return { files: files.length, version };
}

const worker = writeServiceWorker();
console.log(`sw.js: ${worker.files} files, version ${worker.version}`);
