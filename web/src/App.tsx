// The app shell: the start screen, the ways to open a source, the pre-scan
// dialog and the window's layers. Styles load only with the app.
import "./stil/vindu.css";
import { Skall } from "./skall/Skall";

export default function App() {
  return <Skall />;
}
