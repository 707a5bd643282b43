// Build step of the web page, run once the module and the icons are in the page's folder:
//
//   node assemble.mjs SOURCE_DIR PAGE_DIR RELEASE
//
// writes PAGE_DIR/sw.js, the service worker with the list of the page's files and a version of the release
// (CMakeLists.txt's, such as 0.1.0) and of their contents, and PAGE_DIR/velmirath.html, the whole page in one file that plays when opened from disk: the style,
// the script (its modules joined into one), the icon, the module's code and its WebAssembly all inside it.
import { createHash } from 'node:crypto';
import { readFileSync, readdirSync, statSync, writeFileSync } from 'node:fs';
import { join, relative } from 'node:path';

const [sourceDir, pageDir, release] = process.argv.slice(2);
if (!sourceDir || !pageDir || !release) {
  console.error('usage: node assemble.mjs SOURCE_DIR PAGE_DIR RELEASE');
  process.exit(2);
}

const generated = new Set(['sw.js', 'velmirath.html']);  // written here, and not part of the cached page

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
  const version = `${release}-${hash.digest('hex').slice(0, 16)}`;
  let worker = readFileSync(join(sourceDir, 'sw.js'), 'utf8');
  worker = replaceOnce(worker, 'const pageFiles = [];', `const pageFiles = ${JSON.stringify(files)};`, 'sw.js');
  worker = replaceOnce(worker, "const version = 'unbuilt';", `const version = '${version}';`, 'sw.js');
  writeFileSync(join(pageDir, 'sw.js'), worker);
  return { files: files.length, version };
}

// ---- The page's modules joined into one script: each module's body in a function of its own, returning its
// exports, so their names stay apart as they are as modules. The page's modules import only named bindings of
// each other, and export only declarations; anything else is refused here rather than joined wrongly.

const importLine = /^import \{([^}]*)\} from '\.\/([\w.]+\.js)';$/;
const exportDeclaration = /^export ((?:async )?function\*? |const |let |class )([A-Za-z_$][\w$]*)/;

// The page's modules as page.js imports them, itself first and each before the modules that import it.
function moduleOrder(entry) {
  const order = [];
  const visiting = new Set();
  const visit = (file) => {
    if (order.includes(file)) return;
    if (visiting.has(file)) throw new Error(`${file}: the page's modules import each other in a circle`);
    visiting.add(file);
    for (const line of readFileSync(join(pageDir, file), 'utf8').split('\n')) {
      const imported = importLine.exec(line);
      if (imported) visit(imported[2]);
    }
    visiting.delete(file);
    order.push(file);
  };
  visit(entry);
  return order;
}

// index.html asks for every module page.js imports with the page itself, so that loading them takes one round
// trip, not one for each level of imports: a module missing from its list fails the build.
const preloadLine = /^<link rel="(?:module)?preload" [^>]*>\n/gm;

function checkPreloads() {
  const html = readFileSync(join(pageDir, 'index.html'), 'utf8');
  const preloaded = [...html.matchAll(/<link rel="modulepreload" href="([^"]+)">/g)].map((m) => m[1]).sort();
  const imported = moduleOrder('page.js').filter((file) => file !== 'page.js').sort();
  if (preloaded.join() !== imported.join()) {
    throw new Error(`index.html: modulepreload ${preloaded.join(', ')}, but page.js imports ${imported.join(', ')}`);
  }
}

function joinModules(entry) {
  const order = [];
  const visiting = new Set();
  const parts = new Map();
  const visit = (file) => {
    if (parts.has(file)) return;
    if (visiting.has(file)) throw new Error(`${file}: the page's modules import each other in a circle`);
    visiting.add(file);
    const lines = readFileSync(join(pageDir, file), 'utf8').split('\n');
    const exported = [];
    const body = lines.map((line, index) => {
      const imported = importLine.exec(line);
      if (imported) {
        visit(imported[2]);
        return `const {${imported[1]}} = modules['${imported[2]}'];`;
      }
      const declared = exportDeclaration.exec(line);
      if (declared) {
        exported.push(declared[2]);
        return line.slice('export '.length);
      }
      if (/^\s*(import|export)\b/.test(line) || /\bimport\s*[(.]/.test(line)) {
        throw new Error(`${file}:${index + 1}: an import or export that cannot be joined: ${line}`);
      }
      return line;
    });
    parts.set(file, `modules['${file}'] = (() => {\n${body.join('\n')}\nreturn { ${exported.join(', ')} };\n})();\n`);
    visiting.delete(file);
    order.push(file);
  };
  visit(entry);
  return `const modules = {};\n${order.map((file) => parts.get(file)).join('\n')}`;
}

// Text inside a script or style element ends at the first closing tag and is parsed oddly after "<!--".
function embeddable(text, what) {
  if (/<\/(script|style)|<!--|<script/i.test(text)) throw new Error(`${what} cannot be put inside the page as it is`);
  return text;
}

// index.html without its script element of that id and the comment on the lines before it.
function withoutScript(html, id) {
  const comment = '<!--(?:(?!-->)[^])*-->\\n';  // one comment, however many lines it takes
  const element = new RegExp(`^${comment}<script[^>]* id="${id}"[^>]*>[^]*?</script>\\n`, 'm').exec(html);
  return replaceOnce(html, element?.[0] ?? `<script id="${id}">`, '', 'index.html');
}

function writeOneFile() {
  let html = readFileSync(join(pageDir, 'index.html'), 'utf8');
  const iconHref = /<link rel="icon" type="image\/png" href="([^"]+)">/.exec(html);
  if (!iconHref) throw new Error('index.html: no PNG icon');
  const icon = readFileSync(join(pageDir, iconHref[1])).toString('base64');
  html = replaceOnce(html, iconHref[0], `<link rel="icon" type="image/png" href="data:image/png;base64,${icon}">`,
    'index.html');
  // Installing and offline play are the served page's; opened from disk, the file is itself what is kept.
  html = replaceOnce(html, '<link rel="apple-touch-icon" href="icons/velmirath-192.png">\n', '', 'index.html');
  html = replaceOnce(html, '<link rel="manifest" href="manifest.webmanifest">\n', '', 'index.html');
  // Everything the links below would load early is inside the file.
  html = replaceOnce(html, /^<!-- Everything the game needs, asked for at once.*-->\n/m.exec(html)?.[0] ?? '<!--', '',
    'index.html');
  html = html.replace(preloadLine, '');
  // The served page's early compile of velmirath.wasm and its velmirath.js: page.js runs the ones inside instead.
  html = withoutScript(html, 'wasm-streaming');
  html = withoutScript(html, 'velmirath-js');
  const style = embeddable(readFileSync(join(pageDir, 'page.css'), 'utf8'), 'page.css');
  html = replaceOnce(html, '<link rel="stylesheet" href="page.css">', `<style>\n${style}</style>`, 'index.html');
  const script = embeddable(joinModules('page.js'), "the page's script");
  html = replaceOnce(html, '<script type="module" src="page.js"></script>',
    `<script type="module">\n${script}</script>`, 'index.html');
  const moduleCode = embeddable(readFileSync(join(pageDir, 'velmirath.js'), 'utf8'), 'velmirath.js');
  const wasm = readFileSync(join(pageDir, 'velmirath.wasm')).toString('base64');
  html = replaceOnce(html, '</body>',
    `<script type="text/plain" id="velmirath-module">${moduleCode}</script>\n` +
    `<script type="text/plain" id="velmirath-wasm">${wasm}</script>\n</body>`, 'index.html');
  writeFileSync(join(pageDir, 'velmirath.html'), html);
  return Buffer.byteLength(html);
}

checkPreloads();
const worker = writeServiceWorker();
const oneFileBytes = writeOneFile();
console.log(`sw.js: ${worker.files} files, version ${worker.version}; velmirath.html: ${oneFileBytes} bytes`);
