// Signs the game in through an OpenID Connect provider that this project did not write, the way a player would: the
// game opens the provider's page in a browser, the player signs in and agrees, and the browser is sent back to the
// game on loopback. Here a small scripted browser takes the player's part. Run by hand:
//   npm install && node check.mjs [path of ilyra-play]
// It prints what it saw and exits with 0 when the game was signed in.
import { spawn } from 'node:child_process';
import { mkdtempSync, copyFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, dirname } from 'node:path';
import { fileURLToPath } from 'node:url';
import Provider from 'oidc-provider';

const here = dirname(fileURLToPath(import.meta.url));
const root = join(here, '..', '..', '..');
const player = process.argv[2] ?? join(root, 'build', 'dev', 'bin', 'ilyra-play');
const port = 47000 + Math.floor(Math.random() * 1000);
const issuer = `http://127.0.0.1:${port}`;

const provider = new Provider(issuer, {
  clients: [{
    client_id: 'ilyra',
    application_type: 'native',
    token_endpoint_auth_method: 'none',
    redirect_uris: ['http://127.0.0.1/callback'],
    grant_types: ['authorization_code', 'refresh_token'],
    response_types: ['code'],
  }],
  scopes: ['openid', 'offline_access'],
  pkce: { required: () => true },
  features: { devInteractions: { enabled: true } },
  findAccount: (_, sub) => ({ accountId: sub, claims: () => ({ sub }) }),
});
const server = provider.listen(port, '127.0.0.1');

// A browser with one jar of cookies that fills in whatever form it is shown.
const cookies = new Map();
async function browse(url, form) {
  for (let hops = 0; hops < 20; ++hops) {
    const headers = { cookie: [...cookies].map(([k, v]) => `${k}=${v}`).join('; ') };
    let body;
    if (form) {
      headers['content-type'] = 'application/x-www-form-urlencoded';
      body = new URLSearchParams(form).toString();
    }
    const answer = await fetch(url, { method: form ? 'POST' : 'GET', headers, body, redirect: 'manual' });
    for (const line of answer.headers.getSetCookie()) {
      const [pair] = line.split(';');
      const at = pair.indexOf('=');
      cookies.set(pair.slice(0, at), pair.slice(at + 1));
    }
    form = undefined;
    const location = answer.headers.get('location');
    if (location) {
      url = new URL(location, url).toString();
      console.log(`browser: sent on to ${url.split('?')[0]}`);
      if (url.includes('/callback')) {
        await fetch(url);
        return 'back in the game';
      }
      continue;
    }
    const page = await answer.text();
    const action = page.match(/<form[^>]*action="([^"]+)"/);
    if (!action) return `a page without a form (${answer.status})`;
    form = { login: 'player@example.org', password: 'anything' };
    for (const [, name, value] of page.matchAll(/<input[^>]*name="([^"]+)"[^>]*value="([^"]*)"/g)) form[name] = value;
    url = new URL(action[1].replaceAll('&amp;', '&'), url).toString();
    console.log(`browser: fills in the form of ${url}`);
  }
  return 'too many hops';
}

const data = mkdtempSync(join(tmpdir(), 'ilyra-oidc-'));
copyFileSync(join(root, 'tests', 'play', 'online', 'level45.sav'), join(data, 'game.sav'));
const config = join(data, 'config.json');
writeFileSync(config, JSON.stringify({ signInUrl: issuer, signInClientId: 'ilyra' }));
const script = join(data, 'sign_in.play');
writeFileSync(script, [
  'until ready "btn_settings" 30', 'tap "btn_settings"', 'until ready "item_login" 10', 'wait 0.5',
  'tap "item_login"', 'until "ui_settings_login" 5', 'wait 0.5', 'tap "btn_yes"',
  'until text "x 100" 60', 'wait 1', 'quit', ''].join('\n'));

// The game's clock must agree with the provider's, which stamps the tokens.
const now = String(Math.floor(Date.now() / 1000));
const game = spawn(player, ['--data', data, '--config', config, '--clock', now, script]);
let outcome = 'the game did not open the provider';
let tail = '';
game.stdout.on('data', async (chunk) => {
  tail += chunk;
  for (let line; (line = tail.slice(0, tail.indexOf('\n'))) && tail.includes('\n'); tail = tail.slice(line.length + 1)) {
    if (line.startsWith('H url ')) outcome = await browse(line.slice(6));
    if (line.includes('signed in successfully') || line.startsWith('E ')) console.log(`game: ${line}`);
  }
});
game.stderr.pipe(process.stderr);
game.on('exit', (code) => {
  console.log(`browser: ${outcome}; the game ended with ${code}`);
  server.close();
  process.exit(code === 0 && outcome === 'back in the game' ? 0 : 1);
});
