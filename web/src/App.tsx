// The app shell screen.
export default function App() {
  return (
    <main className="app">
      <h1>Vuzuv</h1>
    </main>
  );
}
