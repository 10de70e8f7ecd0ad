// The token ids of npm's `tokenizers` (installed in web/) for a list of texts.
//   node orakel.cjs <tokenizer.json> <texts.json> <ids.json>
const path = require('node:path');
const fs = require('node:fs');
const { createRequire } = require('node:module');

const web = path.join(__dirname, '..', '..', '..', 'web', 'package.json');
const { Tokenizer } = createRequire(web)('tokenizers');

(async () => {
  const [fil, inn, ut] = process.argv.slice(2);
  const tokenizer = Tokenizer.fromFile(fil);
  const tekster = JSON.parse(fs.readFileSync(inn, 'utf8'));
  const ider = [];
  for (const t of tekster) ider.push(Array.from((await tokenizer.encode(t)).getIds()));
  fs.writeFileSync(ut, JSON.stringify(ider));
})().catch((e) => {
  console.error(e);
  process.exit(1);
});
